// QtClipboard over QGuiApplication::clipboard(), and the Latin-1 conversion at its edge.
#include "QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quorvel {

std::string ToLatin1(const QString& text) {
    // Text that is already composed (nearly all of it) is shared, not copied.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    const qsizetype n = composed.size();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = composed[i].unicode();
        if (unit <= 0xFF) {
            bytes += static_cast<char>(unit);
            continue;
        }
        bytes += '?';
        // The two halves of a surrogate pair are one character; a lone half is one "?" too.
        if (QChar::isHighSurrogate(unit) && i + 1 < n && composed[i + 1].isLowSurrogate()) ++i;
    }
    return bytes;
}

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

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
