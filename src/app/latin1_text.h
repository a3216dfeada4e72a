// Text at the edge between the window and the core: the core's texts are single-byte (Latin-1)
// with CR LF line ends; Qt's are Unicode.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorvel {

// `text` as Latin-1 bytes, as SingleByteText gives them. A character from U+0000 to U+00FF is its
// own byte, so printable ASCII, CR and LF pass unchanged; any other character becomes one "?". The
// text is composed first (NFC), so an "e" followed by a combining acute accent is the one byte E9,
// and a character beyond U+FFFF (an emoji, held as two UTF-16 units) is one "?" where
// QString::toLatin1 would give two.
std::string ToLatin1(const QString& text);

// `text` read as Latin-1: each byte is the character of the same code.
QString FromLatin1(std::string_view text);

}  // namespace quorvel
