// The program's text is single-byte Latin-1: its letters, their upper and lower case, and a byte's
// code for tables indexed by character.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// A character's code, 0 to 255, for tables indexed by character.
constexpr unsigned char Code(char c) {
    return static_cast<unsigned char>(c);
}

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
