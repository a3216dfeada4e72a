// The total lines, the upper case of typed text and the line ends of quorvel-find.
#include "query_rules.h"

namespace quorvel {

std::string AnagramTotal(std::size_t lines) {
    return "Total= " + std::to_string(lines);
}

std::string WordsFoundTotal(std::size_t found) {
    return "Total=" + std::to_string(found);
}

std::string UpperCaseLatin1(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(UpperCaseLatin1(static_cast<unsigned char>(c)));
    return upper;
}

std::string WithLfLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

}  // namespace quorvel
