// The total lines.
#include "query_rules.h"

namespace quorvel {

std::string AnagramTotal(std::size_t lines) {
    return "Total= " + std::to_string(lines);
}

std::string WordsFoundTotal(std::size_t found) {
    return "Total=" + std::to_string(found);
}

}  // namespace quorvel
