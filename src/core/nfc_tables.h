// The Unicode tables that canonical composition (NFC) needs, generated into nfc_tables.cpp by
// tools/make_nfc_tables.py; each is sorted by its first field, for binary search.
#pragma once

#include <cstdint>
#include <span>

namespace quorvel::nfc {

// The characters from `first` to `last` have the canonical combining class `combiningClass`; the
// characters in no range have the class 0.
struct ClassRange {
    char32_t first;
    char32_t last;
    std::uint8_t combiningClass;
};

// `code` decomposes canonically into `first`, then `second` (0 for a decomposition into one
// character). One level only; Hangul syllables are computed, not listed.
struct Decomposition {
    char32_t code;
    char32_t first;
    char32_t second;
};

// `first` followed by `second` composes into `composite`. Only the primary composites: the
// composition exclusions are not here, nor the Hangul syllables.
struct Composition {
    char32_t first;
    char32_t second;
    char32_t composite;
};

struct CodeRange {
    char32_t first;
    char32_t last;
};

std::span<const ClassRange> CombiningClasses();
std::span<const Decomposition> Decompositions();
std::span<const Composition> Compositions();
// The characters from U+0300 on before which a text cannot be cut into two pieces that compose
// apart: combining marks, characters that compose with the one before them, and characters that
// do not stay as they are. Every character below U+0300 allows the cut.
std::span<const CodeRange> NoBoundaryBefore();

}  // namespace quorvel::nfc
