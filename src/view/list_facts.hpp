#pragma once
// What search mode reads of each result item that changes only with the list (and the drives),
// gathered in one pass and kept together, so that the frames of search mode count and match
// without going over the items' large records again: the distinct labels and project names,
// each in byte order, and each item's place among them; the drives each item lies on; and the
// items' lower-cased search texts, one after another. It owns its texts; made for a list and
// kept while the list and the drives stay as they are. Main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"
#include "scanner/drives.hpp"
#include "view/view_item.hpp"

namespace vornix {

inline constexpr std::size_t RECORDED_DRIVES = 64;

class ListFacts {
  public:
    ListFacts(std::span<const ViewItem> items, std::span<const Drive> drives);

    // Whether these facts were made for drives with these mounts, in this order.
    bool made_for(std::span<const Drive> drives) const;

    // Every item's label, in byte order, once each.
    const std::vector<std::string>& labels() const { return labels_; }
    // The project names of the project leftovers (the empty one of a find directly under the
    // root included), in byte order, once each.
    const std::vector<std::string>& projects() const { return projects_; }

    // The place of item `i`'s label in labels(); of its project name in projects(), or
    // NO_PROJECT for a global cache or an installer.
    std::uint32_t label_of(std::size_t i) const { return label_of_[i]; }
    std::uint32_t project_of(std::size_t i) const { return project_of_[i]; }
    static constexpr std::uint32_t NO_PROJECT = UINT32_MAX;

    // The place of a text in labels() or projects(), when it is there.
    std::optional<std::size_t> find_label(std::string_view label) const;
    std::optional<std::size_t> find_project(std::string_view name) const;

    // Bit d: item `i` lies on drive d, of the first RECORDED_DRIVES drives.
    std::uint64_t drive_bits(std::size_t i) const { return drive_bits_[i]; }
    // ItemKeys::search_text of item `i`.
    std::string_view search_text(std::size_t i) const {
        return std::string_view(search_texts_)
            .substr(search_starts_[i], search_starts_[i + 1] - 1 - search_starts_[i]);
    }

    // Calls `found` with each item whose search text contains `piece`, in item order: one
    // search through all the texts, which a line break keeps apart (a piece of typed text,
    // split at white space, holds none).
    template <class Found>
    void each_containing(std::string_view piece, Found&& found) const {
        if (piece.empty() || piece.find('\n') != std::string_view::npos) {
            for (std::size_t i = 0; i + 1 < search_starts_.size(); ++i) {
                if (search_text(i).find(piece) != std::string_view::npos) found(i);
            }
            return;
        }
        const std::string_view all(search_texts_);
        std::size_t item = 0;
        for (std::size_t at = all.find(piece); at != std::string_view::npos;
             at = all.find(piece, search_starts_[item])) {
            while (search_starts_[item + 1] <= at) ++item;
            found(item);
            ++item;
        }
    }

  private:
    std::vector<Path> mounts_;
    std::vector<std::string> labels_;
    std::vector<std::string> projects_;
    std::vector<std::uint32_t> label_of_;
    std::vector<std::uint32_t> project_of_;
    std::vector<std::uint64_t> drive_bits_;
    std::string search_texts_;                // each followed by a line break
    std::vector<std::size_t> search_starts_;  // one more than there are items
};

}  // namespace vornix
