// A word list's items as a plain vector, for comparing lists in tests and fuzz targets.
#pragma once

#include <string>
#include <vector>

#include "wordlist.h"

namespace quorvel::support {

using Items = std::vector<std::string>;

inline Items ItemsOf(const WordList& list) {
    return {list.Items().begin(), list.Items().end()};
}

}  // namespace quorvel::support
