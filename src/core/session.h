// A session: what one front end works on, owned by it and handed to nothing else. The twelve word
// lists (slot 1 the dictionary, slots 2 to 12 the anagram finder's length groups), the index of the
// dictionary's words, which every load makes anew, and the finder's scratch and texts, whose
// storage serves from run to run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "anagram.h"
#include "clipboard.h"
#include "dictionary.h"
#include "word_index.h"
#include "word_search.h"
#include "wordlist.h"

namespace quorvel {

class Session {
  public:
    // A session is whole from the start: its twelve lists are there, the dictionary empty.
    Session() { CreateLists(); }

    // The list in `slot`: 1 the dictionary, 2 to 12 the length groups. A slot outside 1 to 12, or
    // one whose list does not exist, is an error (std::logic_error). Not const: while the built-in
    // words are loaded but not yet the dictionary's items (see LoadBuiltInWords), the dictionary's
    // list is made here, at its first read.
    const WordList& operator[](int slot);

    // Creates the twelve lists anew, the dictionary empty, as CreateWordLists does (the window
    // does so as it is created).
    void CreateLists();
    // Frees the twelve lists.
    void FreeLists() noexcept;

    // The loads of the dictionary, as the functions of the same names in dictionary.h do them;
    // each then makes the index of the new words, so that the first keystroke after a load costs
    // what every other does. The program's own word list is prepared at build time: its load only
    // points at that data.
    void LoadBuiltInWords(const ResourceLookup& resources);
    void ReplaceWords(std::string_view text);
    std::optional<std::string> LoadDictionary(Clipboard& clipboard);
    std::string LoadDictionaryFile(const std::string& path);

    // Keeps only the dictionary's words of `highest` level or below (levels.h), in their order:
    // the session then works as over a dictionary of just those words.
    void KeepUpToLevel(std::uint8_t highest);

    // A word search over the dictionary (see WordSearch::Run); the entries found are valid until
    // the next load.
    WordsFound Search(const WordSearch& search) const;

    // The index of the dictionary's words, for the word games; valid until the next load.
    const WordIndex& Index() const { return index_; }
    // How many items the dictionary holds, without making the built-in words items (a window
    // that shows the number at start would otherwise pay for them there).
    std::size_t WordCount() const;

    // One run of the anagram finder over the dictionary (see FindAnagrams): the length groups
    // filled, and the three texts, valid until the next run.
    const AnagramLists& FindAnagrams(std::string_view pool, bool byLastLetter);

  private:
    // The dictionary's list to load into; while the built-in words are pending it is not theirs.
    WordList& Dictionary() { return lists_[WordListSet::kDictionary]; }

    WordListSet lists_;
    // The built-in words are loaded but not yet made items of the dictionary's list: the index
    // points at the words the build prepared, and the list is made when it is first read.
    bool builtInPending_ = false;
    WordIndex index_;
    AnagramScratch scratch_;
    AnagramLists anagrams_;
};

}  // namespace quorvel
