// QtClipboard over QGuiApplication::clipboard(), and the Latin-1 conversion at its edge.
#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "latin1_text.h"

namespace quorvel {

bool QtClipboard::HasText() const {
    // Some platforms give no data at all for a clipboard that was never set.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

std::string QtClipboard::GetText() {
    std::string text = ToLatin1(QGuiApplication::clipboard()->text());
    // Clipboard text ends at its first NUL, as it does for every program that reads it as C text.
    if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    return text;
}

void QtClipboard::SetText(std::string_view text) {
    QGuiApplication::clipboard()->setText(FromLatin1(text));
}

}  // namespace quorvel
