// The text of a word's commonness.
#include "commonness.h"

#include <cstdio>

namespace quorvel {

std::string PerMillionText(double perMillion) {
    if (perMillion < 0) return {};
    char text[32];
    std::snprintf(text, sizeof text, perMillion >= 100 ? "%.0f" : "%.3g", perMillion);
    return text;
}

}  // namespace quorvel
