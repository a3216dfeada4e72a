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

}  // namespace quorvel
