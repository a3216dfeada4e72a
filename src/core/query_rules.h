// The rules of the program's queries, which the window and quorvel-find both follow: how long the
// inputs may be, the kinds of fragment search, the total lines and the upper case of what is
// typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// The word lengths a rack search (spell) keeps when it is not told otherwise.
inline constexpr int kSpellDefaultMinLength = 2;
inline constexpr int kSpellDefaultMaxLength = 25;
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

// The capital of a Latin-1 letter: "a" to "z" and the accented small letters from hex E0 to FE
// (but for the division sign F7) are 32 lower; every other character, those whose capital lies
// outside Latin-1 among them (hex B5 and FF), is its own.
constexpr unsigned char UpperCaseLatin1(unsigned char c) {
    const bool small = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    return small ? static_cast<unsigned char>(c - 32) : c;
}
// A copy of `text` with every character upper-cased as above.
std::string UpperCaseLatin1(std::string_view text);
// The same, in place: how every word entering the dictionary is upper-cased.
void UpperCaseLatin1InPlace(std::string& text);

// The small letter of a Latin-1 capital, the other way round: "A" to "Z" and hex C0 to DE (but
// for the multiplication sign D7) are 32 higher; every other character is its own.
constexpr unsigned char LowerCaseLatin1(unsigned char c) {
    const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    return capital ? static_cast<unsigned char>(c + 32) : c;
}

// A Latin-1 letter: "A" to "Z", "a" to "z", and hex C0 to FF but for the multiplication and
// division signs (D7, F7). Digits, blanks, hyphens, apostrophes and the rest are not.
constexpr bool IsLatin1Letter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

}  // namespace quorvel
