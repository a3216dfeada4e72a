// Text from outside the program in its single-byte form: word list files in UTF-8, UTF-16 or
// Latin-1, and Unicode text handed over as UTF-16 (the window's clipboard and fields).
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The text of a word list file, each character as SingleByteText takes it. The file is read as
//  - UTF-8 when the whole of it is valid UTF-8; a byte-order mark at its start is dropped;
//  - UTF-16 when it begins with a byte-order mark, FF FE (little-endian) or FE FF (big-endian),
//    which is dropped; a surrogate without its other half is one "?", and so is an odd last byte
//    (a character cut short still counts, rather than vanish with the line it stood in);
//  - Latin-1 otherwise, byte for byte: a UTF-8 file with one bad byte too, so that nothing is
//    dropped or guessed.
std::string DecodeWordListFile(std::string_view bytes);

// Unicode text in the program's single-byte form: composed first (Unicode's normalisation form
// C), so an "e" followed by a combining acute accent is the one byte E9; then each character from
// U+0000 to U+00FF is the byte of its code, and any other character is one "?": a character
// beyond U+FFFF (two UTF-16 units) too, and a lone surrogate.
std::string SingleByteText(std::u16string_view text);

// `text` in normalisation form C (canonical decomposition, canonical order, canonical
// composition; Unicode 14.0). A surrogate code is a character that stays as it is. The whole text
// in one piece: the plain form of what the two routines above do piece by piece.
std::u32string ComposeCanonically(std::u32string_view text);

}  // namespace quorvel
