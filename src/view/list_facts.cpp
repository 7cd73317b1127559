#include "view/list_facts.hpp"

#include <algorithm>

#include "common/path.hpp"
#include "view/item_names.hpp"

namespace vornix {

namespace {

// Gives each distinct text a number in the order first met, by open addressing over the hashes
// that the items carry. It compares with its own copies of the texts, which lie together, rather
// than with the items that first had them, which lie anywhere in the list.
class Numbering {
  public:
    std::uint32_t number(std::string_view text, std::size_t hash) {
        if (2 * (texts_.size() + 1) > slots_.size()) grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.number == FREE) {
                slot = Slot{hash, static_cast<std::uint32_t>(texts_.size())};
                texts_.emplace_back(text);
                return slot.number;
            }
            if (slot.hash == hash && texts_[slot.number] == text) return slot.number;
        }
    }

    // The texts in byte order, and for each first-met number its place among them.
    std::pair<std::vector<std::string>, std::vector<std::uint32_t>> take_sorted() {
        std::vector<std::uint32_t> order(texts_.size());
        for (std::uint32_t n = 0; n < order.size(); ++n) order[n] = n;
        std::sort(order.begin(), order.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return texts_[a] < texts_[b]; });
        std::vector<std::string> texts;
        texts.reserve(order.size());
        std::vector<std::uint32_t> place(order.size());
        for (std::uint32_t at = 0; at < order.size(); ++at) {
            texts.push_back(std::move(texts_[order[at]]));
            place[order[at]] = at;
        }
        return {std::move(texts), std::move(place)};
    }

  private:
    static constexpr std::uint32_t FREE = UINT32_MAX;
    struct Slot {
        std::size_t hash = 0;
        std::uint32_t number = FREE;
    };

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.number == FREE) continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].number != FREE) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::string> texts_;  // by number
};

std::optional<std::size_t> place_in(const std::vector<std::string>& sorted, std::string_view text) {
    const auto at =
        std::lower_bound(sorted.begin(), sorted.end(), text,
                         [](const std::string& a, std::string_view b) { return a < b; });
    if (at == sorted.end() || *at != text) return std::nullopt;
    return static_cast<std::size_t>(at - sorted.begin());
}

}  // namespace

ListFacts::ListFacts(std::span<const ViewItem> items, std::span<const Drive> drives)
    : label_of_(items.size()),
      project_of_(items.size(), NO_PROJECT),
      drive_bits_(items.size(), 0),
      search_starts_(items.size() + 1, 0) {
    mounts_.reserve(drives.size());
    for (const Drive& drive : drives) mounts_.push_back(drive.mount);
    std::vector<std::string> drive_keys;
    for (std::size_t d = 0; d < drives.size() && d < RECORDED_DRIVES; ++d) {
        drive_keys.push_back(path_prefix_key(drives[d].mount));
    }
    Numbering labels;
    Numbering projects;
    search_texts_.reserve(items.size() * 64);
    // Everything read here lies in the items' keys, so each item is read once.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemKeys& keys = items[i].keys;
        label_of_[i] = labels.number(keys.label(), keys.label_hash());
        if (is_project_leftover(items[i].item.category)) {
            project_of_[i] = projects.number(keys.project(), keys.project_hash());
        }
        const std::string_view path_key = keys.path_key();
        for (std::size_t d = 0; d < drive_keys.size(); ++d) {
            // Mount paths are short and mostly differ from a path early: a plain loop beats a
            // call to compare bytes.
            const std::string& drive = drive_keys[d];
            if (drive.size() > path_key.size()) continue;
            std::size_t at = 0;
            while (at < drive.size() && drive[at] == path_key[at]) ++at;
            if (at == drive.size()) drive_bits_[i] |= std::uint64_t{1} << d;
        }
        search_texts_ += keys.search_text();
        search_texts_ += '\n';
        search_starts_[i + 1] = search_texts_.size();
    }
    auto [label_texts, label_places] = labels.take_sorted();
    auto [project_texts, project_places] = projects.take_sorted();
    labels_ = std::move(label_texts);
    projects_ = std::move(project_texts);
    for (std::uint32_t& label : label_of_) label = label_places[label];
    for (std::uint32_t& project : project_of_) {
        if (project != NO_PROJECT) project = project_places[project];
    }
}

std::optional<std::size_t> ListFacts::find_label(std::string_view label) const {
    return place_in(labels_, label);
}

std::optional<std::size_t> ListFacts::find_project(std::string_view name) const {
    return place_in(projects_, name);
}

bool ListFacts::made_for(std::span<const Drive> drives) const {
    return std::equal(mounts_.begin(), mounts_.end(), drives.begin(), drives.end(),
                      [](const Path& mount, const Drive& drive) { return mount == drive.mount; });
}

}  // namespace vornix
