// WordList, the container that holds every list of words, with the word order that sorted lists
// keep (CompareWords).
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "big_blocks.h"

namespace quorvel {

// Raised by a WordList operation that cannot be carried out; the list is left as it was.
class WordListError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Word order: the English word sort with case ignored. Negative, zero or positive as `a` stands
// before, level with or after `b`.
//  - Letters sort A to Z, case ignored; Latin-1 accented letters sort with their base letter
//    (an unaccented letter first when the words differ only in accents), AE and SS ligatures as
//    two letters.
//  - Blanks, punctuation and symbols come before digits, digits before letters.
//  - Hyphens and apostrophes are passed over at first, so CROSS-BUN sorts among the CROSSB...
//    words; two texts that differ only in them are still not equal.
//  - A text that is the beginning of a longer one comes first.
// Two texts are equal exactly when they are the same once letters are upper-cased.
int CompareWords(std::string_view a, std::string_view b);

// Calls `line` for each line of `text`: CR LF, a lone CR and a lone LF each end a line, so LF CR
// ends a line and then an empty one; a break at the very end makes no empty last line. A `line`
// that returns a bool stops the walk by returning false.
template <typename LineFn>
void ForEachLine(std::string_view text, LineFn&& line) {
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    while (start < end) {
        const char* stop = start;
        // Eight bytes at a time while they hold no CR or LF (a word list is mostly short lines,
        // and every load of one comes through here), then byte by byte.
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHighs = 0x8080808080808080u;
        while (end - stop >= 8) {
            std::uint64_t v = 0;
            std::memcpy(&v, stop, 8);
            const std::uint64_t cr = v ^ (kOnes * '\r');
            const std::uint64_t lf = v ^ (kOnes * '\n');
            if ((((cr - kOnes) & ~cr) | ((lf - kOnes) & ~lf)) & kHighs) break;
            stop += 8;
        }
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        const std::string_view found(start, static_cast<std::size_t>(stop - start));
        if constexpr (std::is_same_v<std::invoke_result_t<LineFn&, std::string_view>, bool>) {
            if (!line(found)) return;
        } else {
            line(found);
        }
        if (stop < end && *stop == '\r') ++stop;
        if (stop < end && *stop == '\n') ++stop;
        start = stop;
    }
}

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

// The lines of `text` as SetText splits them (a NUL ends the text), each upper-cased with
// UpperCaseLatin1, in word order: what appending them to an unsorted list, upper-casing every item
// in place and switching Sorted on would leave, made with less memory and time.
WordList::ItemVector UpperCaseSortedLines(std::string_view text);

}  // namespace quorvel
