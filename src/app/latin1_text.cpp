// Conversions between Qt's texts and the core's.
#include "latin1_text.h"

#include "text_encoding.h"

namespace quorvel {

std::string ToLatin1(const QString& text) {
    // The core holds the rule, for word list files too; QString's units are UTF-16.
    return SingleByteText(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
}

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromLatin1Lines(std::string_view text) {
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        *to++ = QLatin1Char(text[i]);
    }
    out.truncate(to - out.data());
    return out;
}

}  // namespace quorvel
