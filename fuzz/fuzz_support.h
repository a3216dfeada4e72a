// What the fuzz targets share: a check that stops the run with a message libFuzzer shows beside the
// input that broke it, and the list functions and plain line splitter of tests/support.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "list_items.h"
#include "plain_lines.h"

namespace quorvel::fuzz {

using support::Items;
using support::ItemsOf;
using support::PlainLines;

inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

// `text` as a word list may hold it: an item never holds CR, LF or NUL, so each of those becomes
// the byte 128 above it.
inline std::string AsItem(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0') c = static_cast<char>(c + 128);
    }
    return text;
}

// A text of at most `longest` bytes as a list's item: any bytes, or only `alphabet`'s.
inline std::string Text(FuzzedDataProvider& in, bool anyBytes, std::string_view alphabet,
                        std::size_t longest) {
    std::string text = in.ConsumeRandomLengthString(longest);
    if (!anyBytes) {
        for (char& c : text)
            c = alphabet[static_cast<unsigned char>(c) % alphabet.size()];
    }
    return AsItem(text);
}

}  // namespace quorvel::fuzz
