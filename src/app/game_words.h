// The dictionary as the word games page searches it: the session's index, or the index of only
// its words of a level or below, and each word's level.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "session.h"
#include "word_index.h"

namespace quorvel {

// The "Words:" choices: every word, or only those of a level or below.
enum class WordsKept : std::uint8_t { All = 0, Common = 35, VeryCommon = 20, Basic = 10 };

class GameWords {
  public:
    explicit GameWords(const Session& session) : session_(session) {}

    // The dictionary was replaced: what was made of the old one goes. No search may be using it.
    void Forget();
    // The index of the words kept: the session's own, or one of fewer words made at first use.
    const WordIndex& Index(WordsKept kept);
    // The level of a word of `index` (10 the commonest ... 50), kNoLevel for none.
    static std::uint8_t LevelOf(const WordIndex& index, std::string_view word);

  private:
    const Session& session_;
    std::array<std::optional<WordIndex>, 3> cut_;  // Common, VeryCommon, Basic
};

}  // namespace quorvel
