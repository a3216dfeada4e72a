// A word list's item by item operations, as plain code over WordList's public face: what tests,
// benchmarks and fuzz targets use to build and read lists one item at a time. The program itself
// makes its lists whole (WordList::Assign, the sorted load).
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "wordlist.h"

namespace quorvel::reference {

// Raised by an operation that cannot be carried out; the list is left as it was.
class WordListError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct FindResult {
    bool found;
    int index;
};

// The item at `index`. The reference is valid until the list next changes; copy it to keep it.
const std::string& Get(const WordList& list, int index);
// Replaces the item at `index`. Refused on a sorted list.
void Put(WordList& list, int index, std::string text);
// Unsorted: appends. Sorted: inserts in word order under the Duplicates policy (under Accept ahead
// of the items equal to it; under Ignore not at all if an equal item is there). Returns the index
// of the item.
int Add(WordList& list, std::string text);
// Binary search in word order; meaningful on a sorted list only. Without an equal item the index
// is where `text` belongs; under Accept it is that of the first equal item.
FindResult Find(const WordList& list, std::string_view text);
// No items left; Sorted and the Duplicates policy stay.
void Clear(WordList& list);
// Clear, then Add each line of `text`. CR LF, a lone CR and a lone LF each end a line; a NUL ends
// the text; a break at the very end makes no empty last item.
void SetText(WordList& list, std::string_view text);
// The whole block taken as one text and passed to SetText.
void LoadFromBytes(WordList& list, std::span<const char> block);

}  // namespace quorvel::reference
