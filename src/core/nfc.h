// Canonical composition (Unicode's normalisation form C) of a piece of text held as code points,
// over the tables of nfc_tables.h. A text is composed piece by piece, cut before characters that
// start afresh (BoundaryBefore).
#pragma once

#include <string>

namespace quorvel::nfc {

// Every character below U+0300 starts afresh and stays as it is when nothing but such characters
// follows it: text made of them alone is composed already.
inline constexpr char32_t kFirstMark = 0x300;

// Whether a text may be cut right before `c` and the two pieces composed apart: nothing before
// `c` reorders with it or composes with it.
bool BoundaryBefore(char32_t c);

// `text` in normalisation form C, in place; `scratch` is working space, kept by the caller so that
// many short pieces need no allocation each.
void Compose(std::u32string& text, std::u32string& scratch);

}  // namespace quorvel::nfc
