// The twelve word lists (the dictionary and the anagram finder's length groups), and the loads of
// the dictionary: the built-in word list, a text, a word list file.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "resources.h"
#include "wordlist.h"

namespace quorvel {

// Slots 1 to 12: slot 1 the dictionary, slot n (2 to 12) the anagram finder's group of words of
// n characters. A slot is empty until CreateWordLists fills it.
class WordListSet {
  public:
    static constexpr int kDictionary = 1;
    static constexpr int kFirstGroup = 2;
    static constexpr int kLastGroup = 12;

    bool Exists(int slot) const { return InRange(slot) && lists_[slot] != nullptr; }
    // The list in `slot`; a slot outside 1 to 12, or one not created, is a programming error
    // (std::logic_error).
    WordList& operator[](int slot);
    const WordList& operator[](int slot) const;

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

// Loads the built-in word list into `dictionary`, upper case and in word order, as ReplaceWords
// does with its text. Throws as BuiltInWordsText does; the dictionary is then unchanged.
void LoadBuiltInWords(WordList& dictionary, const ResourceLookup& resources);

// Replaces every item of `dictionary` by the lines of `text` (up to its first NUL), in text order
// with nothing dropped or merged, upper-cases them with UpperCaseLatin1 and sorts them once.
// All or nothing: should it fail, the dictionary is as it was.
void ReplaceWords(WordList& dictionary, std::string_view text);

// Whether the lines of `text`, up to its first NUL, hold a word: a line that is not empty.
bool HoldsWords(std::string_view text);

// --- Word list files ---------------------------------------------------------------------------

// Replaces every item of the dictionary by the lines of the word list file at `path` (read by
// ReadWordListFile), as LoadDictionary does with the clipboard's text, and returns the same
// message. A file that cannot be read, is larger than 1 GiB or is not a text file throws FileError
// and leaves the dictionary as it was, its items, their order and its flags.
std::string LoadDictionaryFile(WordList& dictionary, const std::string& path);

// What a load of the dictionary says, whatever it came from: its Count and " words were entered".
std::string WordsEntered(const WordList& dictionary);

}  // namespace quorvel
