// Conversions between Qt's texts and the core's.
#include "latin1_text.h"

#include "big_blocks.h"

namespace quorvel {

std::string ToLatin1(const QString& text) {
    // Text that is already composed (nearly all of it) is shared, not copied.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    const qsizetype n = composed.size();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(n));
    // A whole word list can come this way: its pages are written once, at once.
    AdviseHugePages(bytes.data(), bytes.capacity());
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

}  // namespace quorvel
