// Numbers as the program's own texts say them: grouped as the user's locale groups them
// (346,205 in English, 346.205 in German).
#pragma once

#include <QString>
#include <cstdint>

namespace quorvel {

// `n` with its thousands grouped as the locale does.
QString Grouped(std::uint64_t n);

// How many were found, `noun` in the plural: "1 word", "12 words", and "first 100,000 of
// 123,456 words" when only the first `shown` of them are shown.
QString FoundCount(std::uint64_t found, std::uint64_t shown, const char* noun);

}  // namespace quorvel
