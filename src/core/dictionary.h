// The twelve word lists (the dictionary and the anagram finder's length groups), the loading of
// the built-in word list into the dictionary, and its replacement from a text.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "wordlist.h"

namespace quorvel {

// Raised when a data block the program needs is not in it.
class ResourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Finds a data block carried inside the program by its name and kind.
class ResourceLookup {
  public:
    virtual ~ResourceLookup() = default;
    virtual std::optional<std::span<const char>> FindBlock(std::string_view name,
                                                           std::string_view kind) const = 0;
};

// The blocks compiled into this program: the built-in word list.
const ResourceLookup& ProgramResources();

// The name and kind of the built-in word list.
inline constexpr std::string_view kWordListBlock = "ENGWORDS";
inline constexpr std::string_view kWordListKind = "RCDATA_1";

// Slots 1 to 12: slot 1 the dictionary, slot n (2 to 12) the anagram finder's group of words of
// n characters. A slot is empty until CreateWordLists fills it.
class WordListSet {
  public:
    static constexpr int kDictionary = 1;
    static constexpr int kFirstGroup = 2;
    static constexpr int kLastGroup = 12;

    bool Exists(int slot) const { return InRange(slot) && lists_[slot] != nullptr; }
    // The list in `slot`; a slot outside 1 to 12, or one not created, is a programming error.
    WordList& operator[](int slot) const;

  private:
    static bool InRange(int slot) { return slot >= kDictionary && slot <= kLastGroup; }

    std::array<std::unique_ptr<WordList>, kLastGroup + 1> lists_;

    friend void CreateWordLists(WordListSet& lists);
    friend void FreeWordLists(WordListSet& lists) noexcept;
};

// Creates the length groups (sorted, accepting duplicates), then the dictionary (unsorted,
// ignoring duplicates). Lists already there are replaced.
void CreateWordLists(WordListSet& lists);
// Frees the length groups, then the dictionary; empty slots are skipped.
void FreeWordLists(WordListSet& lists) noexcept;

// Loads the built-in word list into `dictionary`, upper case and in word order.
// Throws ResourceError "Resource ENGWORDS not found" when the program does not carry it; the
// dictionary is then unchanged.
void LoadBuiltInWords(WordList& dictionary, const ResourceLookup& resources);

// Replaces every item of `dictionary` by the lines of `text` (up to its first NUL), in text order
// with nothing dropped or merged, upper-cases them with UpperCaseAscii and sorts them once.
// All or nothing: should it fail, the dictionary is as it was.
void ReplaceWords(WordList& dictionary, std::string_view text);

}  // namespace quorvel
