/*
 * Open-addressing hash table with linear probing: an entry sits at its hash masked to the table
 * size, or in the next free slot after it, wrapping at the end. Entries are never removed one by
 * one and at least half the slots stay empty, so a probe ends, and an empty slot proves that the
 * text is absent.
 */
#include "view/text_tally.hpp"

#include <algorithm>
#include <functional>

namespace vornix {

MatchTotals& TextTally::at(std::string_view text, std::size_t hash) {
    // Checked before the lookup, so even a text already present can trigger it: with 64 slots and
    // 32 used, 2 * 33 > 64 doubles the table. Growing moves the slots, so a reference from an
    // earlier call is no longer valid.
    if (2 * (used_ + 1) > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (!slot.used) {
            slot = Slot{hash, text, MatchTotals{}, true};
            ++used_;
            return slot.totals;
        }
        if (slot.hash == hash && slot.text == text) return slot.totals;
    }
}

MatchTotals TextTally::find(std::string_view text) const {
    const std::size_t hash = std::hash<std::string_view>{}(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.used) return MatchTotals{};
        if (slot.hash == hash && slot.text == text) return slot.totals;
    }
}

std::vector<std::string_view> TextTally::sorted_texts() const {
    std::vector<std::string_view> texts;
    texts.reserve(used_);
    for (const Slot& slot : slots_) {
        if (slot.used) texts.push_back(slot.text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

void TextTally::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_ = std::vector<Slot>(old.size() * 2);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used) continue;
        // The mask has one more bit now, so each entry is placed anew from its stored hash; the
        // texts are distinct already and need no comparison.
        std::size_t i = slot.hash & mask;
        while (slots_[i].used) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace vornix
