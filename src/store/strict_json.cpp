#include "store/strict_json.hpp"

#include <set>
#include <string>
#include <vector>

#include "common/text.hpp"

namespace vornix {

namespace {

using nlohmann::json;

// Builds the value like the library's own reader, but refuses a repeated key in the objects
// that hold records. Keys of deeper objects are stored as the library would (the last wins).
class StrictBuilder final : public nlohmann::json_sax<json> {
  public:
    explicit StrictBuilder(int checked_depth) : checked_depth_(checked_depth) {}

    json take() { return std::move(root_); }

    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t&) override { return put(value); }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        if (containers_.size() >= MAX_JSON_DEPTH) return false;
        const bool checked = static_cast<int>(containers_.size()) <= checked_depth_;
        json* object = slot();
        *object = json::object();
        containers_.push_back(object);
        keys_.push_back({checked, {}});
        return true;
    }
    bool key(string_t& key) override {
        KeySet& seen = keys_.back();
        if (seen.checked && !seen.keys.insert(key).second) return false;
        member_ = &(*containers_.back())[key];
        return true;
    }
    bool end_object() override {
        containers_.pop_back();
        keys_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (containers_.size() >= MAX_JSON_DEPTH) return false;
        json* array = slot();
        *array = json::array();
        containers_.push_back(array);
        keys_.push_back({false, {}});
        return true;
    }
    bool end_array() override {
        containers_.pop_back();
        keys_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    struct KeySet {
        bool checked = false;
        std::set<std::string> keys;
    };

    // Where the next value goes: the root, the end of the open array, or the member just named.
    json* slot() {
        if (containers_.empty()) return &root_;
        json* container = containers_.back();
        if (container->is_array()) {
            container->push_back(nullptr);
            return &container->back();
        }
        return member_;
    }
    bool put(json value) {
        *slot() = std::move(value);
        return true;
    }

    int checked_depth_;
    json root_;
    std::vector<json*> containers_;
    std::vector<KeySet> keys_;
    json* member_ = nullptr;
};

}  // namespace

std::optional<json> parse_strict_json(std::string_view text, int checked_depth) {
    if (!is_valid_utf8(text)) return std::nullopt;
    // The library skips a leading byte order mark; it is not white space, so it is refused.
    if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    // The library's lexer takes a NUL byte for the end of the input, which would let anything
    // follow it; JSON text never holds one.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    StrictBuilder builder(checked_depth);
    if (!json::sax_parse(text, &builder, json::input_format_t::json, /*strict=*/true,
                         /*ignore_comments=*/false)) {
        return std::nullopt;
    }
    return builder.take();
}

std::optional<std::uint64_t> json_unsigned(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    // "-0" is read as a signed zero; it is still the integer 0.
    if (value.is_number_integer() && value.get<std::int64_t>() == 0) return 0;
    return std::nullopt;
}

}  // namespace vornix
