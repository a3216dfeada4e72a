// WordList, the container that holds every list of words; a sorted one keeps the word order
// (word_order.h).
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "big_blocks.h"

namespace quorvel {

// Raised by a WordList operation that cannot be carried out; the list is left as it was.
class WordListError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Duplicates { Ignore, Accept };

// An ordered sequence of single-byte texts (items). While Sorted is on the items stay in word
// order and Add places each new item by binary search; switching Sorted on sorts them all.
//
// An item never holds CR, LF or NUL: SetText and the loads split their text at CR and LF and end
// it at NUL, and whatever else puts an item in (Add, Put, Assign) must keep to it too, which debug
// builds check. So the lines of Text are the items, and whoever reads a list may rely on it.
class WordList {
  public:
    // The items as the list holds them.
    using ItemVector = std::vector<std::string, BigBlockAllocator<std::string>>;

    struct FindResult {
        bool found;
        int index;
    };

    int Count() const { return static_cast<int>(items_.size()); }

    // The item at `index`. The reference is valid until the list next changes; copy it to keep it.
    const std::string& Get(int index) const;
    // Replaces the item at `index` in place. Refused on a sorted list.
    void Put(int index, std::string text);
    // Unsorted: appends. Sorted: inserts in word order under the Duplicates policy (under Accept
    // ahead of the items equal to it; under Ignore not at all if an equal item is there).
    // Returns the index of the item.
    int Add(std::string text);
    // Binary search in word order; meaningful on a sorted list only. Without an equal item the
    // index is where `text` belongs; under Accept it is that of the first equal item.
    FindResult Find(std::string_view text) const;
    void Clear();

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    Duplicates DuplicatesPolicy() const { return duplicates_; }
    void SetDuplicates(Duplicates policy) { duplicates_ = policy; }

    // Every item followed by CR LF, the last one too.
    std::string Text() const;
    // Clear, then Add each line of `text`. CR LF, a lone CR and a lone LF each end a line; a NUL
    // ends the text; a break at the very end makes no empty last item.
    void SetText(std::string_view text);
    // The whole block taken as one text and passed to SetText.
    void LoadFromBytes(std::span<const char> block) { SetText({block.data(), block.size()}); }

    // Every item, in order, for readers that walk the whole list.
    std::span<const std::string> Items() const { return items_; }
    // Replaces every item by `items`; with `sorted` the caller guarantees they are in word order
    // (checked in debug builds). For producers that build a whole list at once.
    void Assign(std::span<const std::string_view> items, bool sorted);
    // Replaces every item by `items`, taken over as they are; with `sorted` the caller guarantees
    // they are in word order (checked in debug builds).
    void Assign(ItemVector&& items, bool sorted);

  private:
    void CheckIndex(int index) const;

    ItemVector items_;
    bool sorted_ = false;
    Duplicates duplicates_ = Duplicates::Ignore;
};

}  // namespace quorvel
