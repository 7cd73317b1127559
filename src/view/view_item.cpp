#include "view/view_item.hpp"

#include <algorithm>
#include <atomic>
#include <functional>

#include "common/path.hpp"
#include "common/text.hpp"
#include "common/unicode_text.hpp"
#include "view/filter_chip.hpp"
#include "view/item_names.hpp"

namespace vornix {

std::uint64_t next_view_item_serial() {
    // Only uniqueness matters, so no ordering is asked of the counter.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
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
        ascii_lower_in_place(std::span<char>(data() + starts_[2], size - starts_[2]));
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
