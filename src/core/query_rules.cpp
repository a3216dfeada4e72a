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
    UpperCaseLatin1InPlace(upper);
    return upper;
}

void UpperCaseLatin1InPlace(std::string& text) {
    // Over plain bytes, with the constexpr rule inlined, so that the compiler vectorises it: every
    // word of every loaded list goes through here.
    auto* p = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i)
        p[i] = UpperCaseLatin1(p[i]);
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
