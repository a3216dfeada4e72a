// The system clipboard through Qt, and the conversion between Qt's text and the program's
// single-byte (Latin-1) text.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "dictionary.h"

namespace quorvel {

// `text` as Latin-1 bytes. A character from U+0000 to U+00FF is its own byte, so printable ASCII,
// CR and LF pass unchanged; any other character becomes one "?". The text is composed first (NFC),
// so an "e" followed by a combining acute accent is the one byte E9, and a character beyond U+FFFF
// (an emoji, held as two UTF-16 units) is one "?" where QString::toLatin1 would give two.
std::string ToLatin1(const QString& text);

// `text` read as Latin-1: each byte is the character of the same code.
QString FromLatin1(std::string_view text);

// The clipboard of the running QGuiApplication (there must be one).
//
// Qt reports no failure of the clipboard: on X11 a failed claim of the selection only prints a
// warning, and a read from an owner that does not answer gives no text once Qt stops waiting.
// So this never throws ClipboardError; a read that failed looks like an empty clipboard.
//
// Line ends: on X11 CR LF, a lone CR and a lone LF cross unchanged in both directions (checked
// against xclip under Xvfb with Qt 6.4). Should another platform's back end rewrite them, a load
// still gives the same items, since lines are split at all three alike.
class QtClipboard final : public Clipboard {
  public:
    // True when the clipboard offers text/plain, in whatever encoding.
    bool HasText() const override;
    // The text up to its first NUL, or "" when the clipboard holds none.
    std::string GetText() override;
    void SetText(std::string_view text) override;
};

}  // namespace quorvel
