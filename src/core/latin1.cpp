// The upper case of whole texts.
#include "latin1.h"

#include <cstddef>

namespace quorvel {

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

}  // namespace quorvel
