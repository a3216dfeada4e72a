// WordList, the container that holds every list of words; a sorted one keeps the word order
// (word_order.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "big_blocks.h"

namespace quorvel {

// How an item put in a sorted list one at a time meets an equal one: both kept (Accept), or the
// new one left out (Ignore).
enum class Duplicates { Ignore, Accept };

// An ordered sequence of single-byte texts (items), made whole at once (Assign, the sorted load).
// While Sorted is on the items stay in word order; switching Sorted on sorts them all.
//
// An item never holds CR, LF or NUL: the loads split their text at CR and LF and end it at NUL,
// and whatever else puts an item in must keep to it too, which Assign checks in debug builds. So
// the lines of Text are the items, and whoever reads a list may rely on it.
class WordList {
  public:
    // The items as the list holds them.
    using ItemVector = std::vector<std::string, BigBlockAllocator<std::string>>;

    int Count() const { return static_cast<int>(items_.size()); }

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    Duplicates DuplicatesPolicy() const { return duplicates_; }
    void SetDuplicates(Duplicates policy) { duplicates_ = policy; }

    // Every item followed by CR LF, the last one too.
    std::string Text() const;
    // Every item, in order, for readers that walk the whole list.
    std::span<const std::string> Items() const { return items_; }
    // Replaces every item by `items`; with `sorted` the caller guarantees they are in word order
    // (checked in debug builds). For producers that build a whole list at once.
    void Assign(std::span<const std::string_view> items, bool sorted);
    // Replaces every item by `items`, taken over as they are; with `sorted` the caller guarantees
    // they are in word order (checked in debug builds).
    void Assign(ItemVector&& items, bool sorted);
    // Moves every item out and leaves the list empty, Sorted and the policy as they were: for
    // whoever changes the items apart and hands them back through Assign.
    [[nodiscard]] ItemVector TakeItems() { return std::exchange(items_, ItemVector()); }

  private:
    ItemVector items_;
    bool sorted_ = false;
    Duplicates duplicates_ = Duplicates::Ignore;
};

}  // namespace quorvel
