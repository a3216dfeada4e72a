// Text from outside the program in its single-byte form: word list files in UTF-8, UTF-16 or
// Latin-1, and Unicode text handed over as UTF-16 (the window's clipboard and fields).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The text of a word list file, each character as SingleByteText takes it. The file is read as
//  - UTF-16 when it begins with a byte-order mark, FF FE (little-endian) or FE FF (big-endian),
//    which is dropped, or when its zero bytes say so (Utf16ByZeroBytes); a surrogate without its
//    other half is one "?", and so is an odd last byte (a character cut short still counts,
//    rather than vanish with the line it stood in);
//  - UTF-8 when the whole of it is valid UTF-8; a byte-order mark at its start is dropped;
//  - Latin-1 otherwise, byte for byte: a UTF-8 file with one bad byte too, so that nothing is
//    dropped or guessed.
std::string DecodeWordListFile(std::string_view bytes);

// UTF-8 text, such as a command-line argument, each character as SingleByteText takes it; nothing
// when `bytes` are not valid UTF-8.
std::optional<std::string> Utf8Text(std::string_view bytes);

// The kinds of UTF-16 by the order of a unit's two bytes.
enum class Utf16Order { LittleEndian, BigEndian };

// UTF-16 without a byte-order mark, told by its zero bytes: in the first kFileHeadLength bytes
// (of file_bytes.h), at least half the units, and two at least, have a zero byte on the same side
// (the second for little-endian, the first for big-endian), as text in the Latin-1 range does, and
// no byte on the other side is zero. A text file with a stray NUL is not UTF-16 by this rule.
std::optional<Utf16Order> Utf16ByZeroBytes(std::string_view bytes);

// Whether a file whose first bytes are `head` holds text: no NUL among them, or UTF-16 (by its
// byte-order mark or by its zero bytes).
bool IsTextFile(std::string_view head);

// The text of the word list file at `path`, read by ReadFileBytes and decoded by
// DecodeWordListFile. Throws FileError as ReadFileBytes does (a file larger than 1 GiB among
// them), and "NAME: not a text file" when its first 64 KiB refuse IsTextFile.
std::string ReadWordListFile(const std::string& path);

// The same for the open file `descriptor` (standard input is 0), called `name` in a message.
std::string ReadWordListStream(int descriptor, std::string_view name);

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
