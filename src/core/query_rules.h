// The rules of the program's queries, which the window and quorvel-find both follow: how long the
// inputs may be, the word lengths kept, the kinds of fragment search and the total lines.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "latin1.h"

namespace quorvel {

// The letter field takes at most 20 characters.
inline constexpr std::size_t kLetterFieldLength = 20;
// The anagram finder cuts its letter pool at 25 characters.
inline constexpr std::size_t kLetterPoolLimit = 25;
// In interactive mode the finder reruns on every change that leaves two characters or more.
inline constexpr std::size_t kShortestInteractivePool = 2;
// A pattern or fragment of fewer than two characters is not searched for.
inline constexpr std::size_t kShortestSearch = 2;
// The pattern, the fragment and every entry are cut at 255 characters before they are compared.
inline constexpr std::size_t kShortTextLimit = 255;

// The word lengths a search keeps, both included; "any" length is no bound on that side.
struct LengthRange {
    std::size_t min = 0;
    std::size_t max = std::numeric_limits<std::size_t>::max();
    constexpr bool Keeps(std::size_t length) const { return length >= min && length <= max; }
};

// The word lengths a rack search (spell) keeps when it is not told otherwise.
inline constexpr int kSpellDefaultMinLength = 2;
inline constexpr int kSpellDefaultMaxLength = 25;
inline constexpr LengthRange kSpellDefaultLengths = {kSpellDefaultMinLength,
                                                     kSpellDefaultMaxLength};
// The most characters a spell pool or pattern holds: more than any rack, as many as a phrase's
// letters, and the bound of the lengths asked for.
inline constexpr std::size_t kSpellTextLimit = 255;

// A phrase anagram's words when it is not told otherwise: at most 3, of 2 letters or more.
inline constexpr int kPhraseDefaultMaxWords = 3;
inline constexpr int kPhraseDefaultMinLength = 2;
// The most letters a phrase may hold.
inline constexpr std::size_t kPhraseLetterLimit = 255;

// The kinds of fragment search.
enum class FragmentKind {
    EndsWith,        // ends with the fragment
    InsideNotFirst,  // holds it, but does not begin with it
    BeginsWith,      // begins with it and goes on
};

// The anagram finder's total: "Total= " and the number of lines of the grouped list.
std::string AnagramTotal(std::size_t lines);
// A word search's total: "Total=" and the number of entries found, with no blank.
std::string WordsFoundTotal(std::size_t found);

}  // namespace quorvel
