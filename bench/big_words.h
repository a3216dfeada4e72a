// Where the benchmarks find the big word list: $QUORVEL_BIG_WORDS, else the file of Debian's
// wbritish-insane package (about 650,000 entries), which scripts/setup installs.
#pragma once

#include <cstdlib>
#include <string>

inline std::string BigWordsPath() {
    if (const char* path = std::getenv("QUORVEL_BIG_WORDS"); path != nullptr && *path) return path;
    return "/usr/share/dict/british-english-insane";
}
