// The dictionary as the word games page searches it: the session's words indexed, all of them or
// only those of a level or below, each word's level, and the crossword pattern search.
#pragma once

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
    // The index of the words kept; made at first use, so the window starts without it.
    const WordIndex& Index(WordsKept kept);
    // The level of a word of `index` (10 the commonest ... 50), 0 for none.
    std::uint8_t LevelOf(const WordIndex& index, std::string_view word) const;

  private:
    const Session& session_;
    std::optional<WordIndex> whole_;
};

}  // namespace quorvel
