/*
 * Converts the settings record to JSON text and back, and loads or replaces the file that holds
 * it. Parsing starts from a default record and overlays the keys it finds, so absent keys keep
 * their defaults, but one value of the wrong type rejects the whole text. Loading then falls back
 * to a default record. Writing refuses paths that parsing would reject, so such a save never
 * reaches the file.
 */
#include "store/settings.hpp"

#include <nlohmann/json.hpp>

#include "common/text.hpp"
#include "platform/file_io.hpp"
#include "platform/file_system.hpp"
#include "store/app_folder.hpp"
#include "store/atomic_file.hpp"
#include "store/strict_json.hpp"

namespace vornix {

namespace {

using nlohmann::json;

bool read_bool(const json& value, bool& into) {
    if (!value.is_boolean()) return false;
    into = value.get<bool>();
    return true;
}

// Collects into a local list and replaces `into` only when the whole array is good. An empty array
// is accepted and clears the list.
bool read_paths(const json& value, std::vector<Path>& into) {
    if (!value.is_array()) return false;
    std::vector<Path> paths;
    for (const json& element : value) {
        if (!element.is_string()) return false;
        // "\u0000" is valid JSON, but the system would read the path only up to it.
        auto path = element.get<std::string>();
        if (holds_nul(path)) return false;
        paths.push_back(std::move(path));
    }
    into = std::move(paths);
    return true;
}

// Sets the field named `key`; false when the value has the wrong type. Unknown keys are
// skipped whatever they hold.
bool read_member(const std::string& key, const json& value, Settings& settings) {
    if (key == "enabled") return read_bool(value, settings.enabled);
    if (key == "days") {
        // Zero and large values pass, as no range is applied here; -5, 30.5 and "30" reject the
        // text.
        const std::optional<std::uint64_t> days = json_unsigned(value);
        if (days) settings.days = *days;
        return days.has_value();
    }
    if (key == "deps") return read_bool(value, settings.deps);
    if (key == "builds") return read_bool(value, settings.builds);
    if (key == "caches") return read_bool(value, settings.caches);
    if (key == "installers") return read_bool(value, settings.installers);
    if (key == "permanent") return read_bool(value, settings.permanent);
    if (key == "folders") return read_paths(value, settings.folders);
    if (key == "keep") return read_paths(value, settings.keep);
    if (key == "mode") {
        if (!value.is_string()) return false;
        // Any string is kept as it stands, so an unknown mode survives a load and a save.
        settings.mode = value.get<std::string>();
        return true;
    }
    if (key == "check_updates") return read_bool(value, settings.check_updates);
    return true;
}

// JSON text cannot carry bytes that are not UTF-8, and a path holding NUL would make the
// written file unusable.
bool all_storable(const std::vector<Path>& paths) {
    for (const Path& path : paths) {
        if (!is_valid_utf8(path) || holds_nul(path)) return false;
    }
    return true;
}

}  // namespace

std::optional<Settings> parse_settings(std::string_view text) {
    // Depth 0 checks the keys of the top-level object: {"days": 7, "days": 30} is refused rather
    // than settled by the last value.
    const std::optional<json> value = parse_strict_json(text, 0);
    if (!value || !value->is_object()) return std::nullopt;
    Settings settings;
    for (const auto& [key, member] : value->items()) {
        if (!read_member(key, member, settings)) return std::nullopt;
    }
    return settings;
}

std::optional<std::string> settings_text(const Settings& settings) {
    // NUL is not checked in the mode: it is written as an escape, and read_member takes it back.
    if (!all_storable(settings.folders) || !all_storable(settings.keep) ||
        !is_valid_utf8(settings.mode)) {
        return std::nullopt;
    }
    // The record is built from the known fields alone, so unknown keys that parsing skipped are
    // gone after the next save.
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["enabled"] = settings.enabled;
    record["days"] = settings.days;
    record["deps"] = settings.deps;
    record["builds"] = settings.builds;
    record["caches"] = settings.caches;
    record["installers"] = settings.installers;
    record["permanent"] = settings.permanent;
    record["folders"] = settings.folders;
    record["keep"] = settings.keep;
    record["mode"] = settings.mode;
    record["check_updates"] = settings.check_updates;
    // dump throws on invalid UTF-8 with its default error handling; the checks above rule that
    // out.
    return record.dump(2);
}

Settings load_settings() {
    const std::optional<Path> path = app_file(SETTINGS_FILE_NAME);
    if (!path) return {};
    const std::optional<std::string> text = read_regular_file(*path, STORE_FILE_LIMIT);
    if (!text) return {};
    return parse_settings(*text).value_or(Settings{});
}

void save_settings(const Settings& settings) {
    const std::optional<Path> folder = app_folder();
    if (!folder) return;
    make_folders(*folder);
    const std::optional<std::string> text = settings_text(settings);
    // Leaving before the write keeps the previous file when the record cannot be stored.
    if (!text) return;
    write_file_atomically(join_path(*folder, SETTINGS_FILE_NAME), *text);
}

}  // namespace vornix
