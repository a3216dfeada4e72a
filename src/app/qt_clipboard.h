// The system clipboard through Qt, its text crossing as Latin-1.
#pragma once

#include <string>
#include <string_view>

#include "clipboard.h"

namespace quorvel {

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
