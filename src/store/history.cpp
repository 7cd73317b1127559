/*
 * Turns auto-clean runs into JSON text and back, and keeps that list on disk. Loading reads the
 * file, parses it strictly and checks each record; one bad record discards the whole list.
 * append_run loads, changes and rewrites the file without a lock of its own, so overlapping
 * headless runs depend on RunLock being held around it.
 */
#include "store/history.hpp"

#include <nlohmann/json.hpp>

#include "platform/file_io.hpp"
#include "store/app_folder.hpp"
#include "store/atomic_file.hpp"
#include "store/strict_json.hpp"

namespace vornix {

namespace {

using nlohmann::json;

// A missing key and a wrong type both give false, and `into` is then untouched. 3 is accepted; -1,
// 3.0 and "3" are not.
bool read_count(const json& object, const char* key, std::uint64_t& into) {
    const auto member = object.find(key);
    if (member == object.end()) return false;
    const std::optional<std::uint64_t> value = json_unsigned(*member);
    if (value) into = *value;
    return value.has_value();
}

std::optional<Run> read_run(const json& object) {
    if (!object.is_object()) return std::nullopt;
    Run run;
    if (!read_count(object, "at", run.at) || !read_count(object, "items", run.items) ||
        !read_count(object, "bytes", run.bytes) || !read_count(object, "failed", run.failed)) {
        return std::nullopt;
    }
    const auto scheduled = object.find("scheduled");
    if (scheduled == object.end() || !scheduled->is_boolean()) return std::nullopt;
    run.scheduled = scheduled->get<bool>();
    const auto note = object.find("note");
    // An absent note and a null one both mean no note; history_text writes null. An empty string
    // stays a note.
    if (note != object.end() && !note->is_null()) {
        if (!note->is_string()) return std::nullopt;
        run.note = note->get<std::string>();
    }
    return run;
}

}  // namespace

std::optional<std::vector<Run>> parse_history(std::string_view text) {
    // Depth 1: the run objects inside the top-level array.
    const std::optional<json> value = parse_strict_json(text, 1);
    // An empty array is valid and gives an empty list, not an absent one.
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<Run> runs;
    runs.reserve(value->size());
    for (const json& element : *value) {
        std::optional<Run> run = read_run(element);
        if (!run) return std::nullopt;
        runs.push_back(std::move(*run));
    }
    return runs;
}

std::string history_text(const std::vector<Run>& runs) {
    // The ordered type keeps the keys in insertion order; plain json would sort them by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Run& run : runs) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        record["at"] = run.at;
        record["scheduled"] = run.scheduled;
        record["items"] = run.items;
        record["bytes"] = run.bytes;
        record["failed"] = run.failed;
        record["note"] = run.note ? nlohmann::ordered_json(*run.note) : nlohmann::ordered_json();
        list.push_back(std::move(record));
    }
    // A note is text; should one ever hold stray bytes, they are written as U+FFFD.
    return list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<Run> load_history() {
    const std::optional<Path> path = app_file(HISTORY_FILE_NAME);
    if (!path) return {};
    const std::optional<std::string> text = read_regular_file(*path, STORE_FILE_LIMIT);
    if (!text) return {};
    return parse_history(*text).value_or(std::vector<Run>{});
}

void append_run(const Run& run) {
    const std::optional<Path> folder = app_folder();
    if (!folder) return;
    std::vector<Run> runs = load_history();
    runs.insert(runs.begin(), run);
    // The new run is already in front, so the cut falls on the oldest: with 30 stored, the list
    // grows to 31 and the last one goes.
    if (runs.size() > HISTORY_LIMIT) runs.resize(HISTORY_LIMIT);
    // The temporary file is created beside the target, so the folder has to exist before the
    // write.
    make_folders(*folder);
    write_file_atomically(join_path(*folder, HISTORY_FILE_NAME), history_text(runs));
}

}  // namespace vornix
