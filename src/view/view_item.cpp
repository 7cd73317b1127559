#include "view/view_item.hpp"

#include <algorithm>
#include <functional>

#include "common/path.hpp"
#include "common/unicode_text.hpp"
#include "view/filter_chip.hpp"
#include "view/item_names.hpp"

namespace vornix {

namespace {

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void append_path_prefix_key(std::string_view path, auto&& append) {
    visit_path_components(path, [&](std::string_view component) {
        if (component != "/") append(component);
        append(std::string_view("/"));
    });
}

}  // namespace

std::string path_prefix_key(std::string_view path) {
    std::string key;
    key.reserve(path.size() + 2);
    append_path_prefix_key(path, [&](std::string_view text) { key += text; });
    return key;
}

// Items enter the list by the thousand while a scan runs, so the parts are written straight
// into the record, with no allocation unless they do not fit there.
ItemKeys::ItemKeys(const ScanItem& item) {
    std::size_t size = 0;
    const auto append = [&](std::string_view text) {
        if (spilled_.empty() && size + text.size() <= INLINE_CAPACITY) {
            std::copy(text.begin(), text.end(), inline_.begin() + size);
        } else {
            if (spilled_.empty()) spilled_.assign(inline_.data(), size);
            spilled_ += text;
        }
        size += text.size();
    };
    const auto data = [&] { return spilled_.empty() ? inline_.data() : spilled_.data(); };

    const std::string project = project_name(item);
    const std::string_view type = type_name(item.category);
    starts_[0] = 0;
    append(project);
    starts_[1] = static_cast<std::uint32_t>(size);
    append(item.label);
    starts_[2] = static_cast<std::uint32_t>(size);
    if (is_ascii(project) && is_ascii(item.name) && is_ascii(item.label)) {
        for (const std::string_view text :
             {std::string_view(project), std::string_view(" "), std::string_view(item.name),
              std::string_view(" "), std::string_view(item.label), std::string_view(" "), type}) {
            append(text);
        }
        // ASCII maps to ASCII under the full lower-case mapping too.
        char* const search = data();
        for (std::size_t i = starts_[2]; i < size; ++i) {
            if (search[i] >= 'A' && search[i] <= 'Z') {
                search[i] = static_cast<char>(search[i] - 'A' + 'a');
            }
        }
    } else {
        append(
            unicode_lower(project + ' ' + item.name + ' ' + item.label + ' ' + std::string(type)));
    }
    starts_[3] = static_cast<std::uint32_t>(size);
    append_path_prefix_key(item.path, append);
    starts_[4] = static_cast<std::uint32_t>(size);
    project_hash_ = std::hash<std::string_view>{}(std::string_view(project));
    label_hash_ = std::hash<std::string_view>{}(std::string_view(item.label));
}

}  // namespace vornix
