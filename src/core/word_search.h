// The word searches over the dictionary: the pattern search and the fragment search, and the lines
// they give. Each takes texts and a word list and gives texts; none needs a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query_rules.h"
#include "word_index.h"
#include "wordlist.h"

namespace quorvel {

// The entries found, each cut at 255 characters, in dictionary order; they point into the
// dictionary and are valid until it changes.
using WordsFound = std::vector<std::string_view>;

// A word search as it was asked for: its pattern or fragment, cut at 255 characters, and what it
// looks for. A search is made only of a text of two characters or more; a shorter one does not
// run, so that a caller can tell before it has a dictionary to search.
class WordSearch {
  public:
    // The entries as long as `pattern` that agree with it wherever it does not hold "?".
    static std::optional<WordSearch> Pattern(std::string_view pattern);
    // The entries that hold `fragment` as `kind` says; without a kind it finds nothing.
    static std::optional<WordSearch> Fragment(std::string_view fragment,
                                              std::optional<FragmentKind> kind);

    // The entries of `dictionary` that the search finds, in dictionary order.
    WordsFound Run(const WordList& dictionary) const;
    // The same over the words of `index` of a dictionary whose items are its words in word order,
    // each once and none longer than 255 characters (the built-in list's); the entries point into
    // the index. Only the words of the lengths a search can find are looked at.
    WordsFound RunOverIndex(const WordIndex& index) const;

  private:
    enum class Looks { ForPattern, ForEnd, InsideNotFirst, ForBeginning, ForNothing };
    WordSearch(std::string_view text, Looks looks) : text_(text), looks_(looks) {}

    std::string text_;
    Looks looks_;
};

// The same in one step: nothing (not run) for a pattern or fragment of fewer than two characters.
std::optional<WordsFound> PatternSearch(std::string_view pattern, const WordList& dictionary);
std::optional<WordsFound> FragmentSearch(std::string_view fragment,
                                         std::optional<FragmentKind> kind,
                                         const WordList& dictionary);

// The entries one a line, each line ended by CR LF.
std::string LinesText(const WordsFound& words);

}  // namespace quorvel
