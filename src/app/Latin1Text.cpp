// Conversions between the window's texts and the core's.
#include "Latin1Text.h"

std::string ToLatin1(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // c keeps the high half, which is above 0xFF, so stepping over the low half leaves one "?"
        // for the pair.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
    }
    return out;
}

QString FromLatin1Lines(std::string_view text) {
    // Each byte gives at most one character, so the text's own length is room enough; what dropped
    // CRs leave unused is cut at the end.
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        *to++ = QLatin1Char(text[i]);
    }
    out.truncate(to - out.data());
    return out;
}
