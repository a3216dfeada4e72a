// The line count of a text, its end at a NUL, and its line ends for a terminal.
#include "lines.h"

#include <algorithm>

namespace quorvel {

std::size_t LineCount(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

std::string_view TextBeforeNul(std::string_view text) {
    return text.substr(0, std::min(text.find('\0'), text.size()));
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
