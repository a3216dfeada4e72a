// The locale's grouping of numbers, and the counts of what was found.
#include "numbers.h"

#include <QLocale>

namespace quorvel {

QString Grouped(std::uint64_t n) {
    return QLocale().toString(static_cast<qulonglong>(n));
}

QString FoundCount(std::uint64_t found, std::uint64_t shown, const char* noun) {
    QString text = Grouped(found) + QLatin1Char(' ') + QLatin1String(noun);
    if (found != 1) text += QLatin1Char('s');
    if (shown < found)
        text = QStringLiteral("first ") + Grouped(shown) + QStringLiteral(" of ") + text;
    return text;
}

}  // namespace quorvel
