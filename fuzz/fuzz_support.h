// What the fuzz targets share: a check that stops the run with a message libFuzzer shows beside the
// input that broke it, and plain models of the text handling that several targets check against.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist.h"

namespace quorvel::fuzz {

using Items = std::vector<std::string>;

inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

inline Items ItemsOf(const WordList& list) {
    return {list.Items().begin(), list.Items().end()};
}

// `text` as a word list may hold it: an item never holds CR, LF or NUL, so each of those becomes
// the byte 128 above it.
inline std::string AsItem(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0') c = static_cast<char>(c + 128);
    }
    return text;
}

// The lines of a text read character by character: the text ends at its end or at a NUL, a line
// at CR, LF or NUL; after a line one CR is skipped, then one LF.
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

}  // namespace quorvel::fuzz
