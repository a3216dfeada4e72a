// The twelve word lists (the dictionary and the anagram finder's length groups), the loading of
// the built-in word list into the dictionary, its replacement from a text, its exchange with the
// clipboard, and its load from a word list file.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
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

// The text of the built-in word list, one word a line. Throws ResourceError "Resource ENGWORDS not
// found" when the program does not carry it.
std::string_view BuiltInWordsText(const ResourceLookup& resources);

// Loads the built-in word list into `dictionary`, upper case and in word order, as ReplaceWords
// does with its text. Throws as BuiltInWordsText does; the dictionary is then unchanged.
void LoadBuiltInWords(WordList& dictionary, const ResourceLookup& resources);

// Replaces every item of `dictionary` by the lines of `text` (up to its first NUL), in text order
// with nothing dropped or merged, upper-cases them with UpperCaseLatin1 and sorts them once.
// All or nothing: should it fail, the dictionary is as it was.
void ReplaceWords(WordList& dictionary, std::string_view text);

// Whether the lines of `text`, up to its first NUL, hold a word: a line that is not empty.
bool HoldsWords(std::string_view text);

// --- Clipboard exchange ------------------------------------------------------------------------

// Raised by a clipboard that cannot be used, most often because another program holds it open.
class ClipboardError : public std::runtime_error {
  public:
    ClipboardError() : std::runtime_error("Cannot open clipboard") {}
    using std::runtime_error::runtime_error;
};

// The system clipboard as the exchange sees it: single-byte text, CR and LF passed unchanged.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Whether the clipboard offers text; asking does not open it.
    virtual bool HasText() const = 0;
    // The clipboard's text up to its first NUL, or "" when it holds none. May throw ClipboardError.
    virtual std::string GetText() = 0;
    // Empties the clipboard and leaves `text` on it. May throw ClipboardError.
    virtual void SetText(std::string_view text) = 0;
};

// Puts the dictionary's text (every item followed by CR LF) on the clipboard and returns the
// message to show, "Dictionary was saved into the clipboard". A clipboard error propagates, and
// then there is no message.
std::string SaveDictionary(const WordList& dictionary, Clipboard& clipboard);

// Replaces every item of the dictionary by the lines of the clipboard's text, as ReplaceWords
// does, and returns the message to show: the new Count followed by " words were entered".
// Without text on the clipboard nothing changes and there is nothing to show. A clipboard error
// propagates and leaves the dictionary as it was, its items, their order and its flags.
std::optional<std::string> LoadDictionary(WordList& dictionary, Clipboard& clipboard);

// --- Word list files ---------------------------------------------------------------------------

// Replaces every item of the dictionary by the lines of the word list file at `path` (read by
// ReadWordListFile), as LoadDictionary does with the clipboard's text, and returns the same
// message. A file that cannot be read, is larger than 1 GiB or is not a text file throws FileError
// and leaves the dictionary as it was, its items, their order and its flags.
std::string LoadDictionaryFile(WordList& dictionary, const std::string& path);

// What a load of the dictionary says, whatever it came from: its Count and " words were entered".
std::string WordsEntered(const WordList& dictionary);

}  // namespace quorvel
