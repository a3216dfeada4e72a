// The lines of a text read character by character: the plain model of line splitting that the
// tests and fuzz targets hold every splitting layer to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "list_items.h"

namespace quorvel::support {

// The text ends at its end or at a NUL, a line at CR, LF or NUL; after a line one CR is skipped,
// then one LF.
inline Items PlainLines(std::string_view text) {
    const auto at = [text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    Items lines;
    std::size_t i = 0;
    while (at(i) != '\0') {
        std::string line;
        while (at(i) != '\0' && at(i) != '\r' && at(i) != '\n')
            line += text[i++];
        lines.push_back(std::move(line));
        if (at(i) == '\r') ++i;
        if (at(i) == '\n') ++i;
    }
    return lines;
}

}  // namespace quorvel::support
