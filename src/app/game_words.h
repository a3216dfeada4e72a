// The dictionary as the word games page searches it: the session's index, or the index of only
// its words of a level or below, made at first use; how common their words are, by rank; and
// whether the list is English.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "levels.h"
#include "session.h"
#include "word_index.h"

namespace quorvel {

// The "Words:" choices: every word, or only those of a level or below.
enum class WordsKept : std::uint8_t { All = kNoLevel, Common = 35, VeryCommon = 20, Basic = 10 };

class GameWords {
  public:
    explicit GameWords(const Session& session) : session_(session) {}

    // The dictionary was replaced: what was made of the old one goes. No search may be using it.
    void Forget();
    // The index of the words kept: the session's own, or one of fewer words made at first use.
    const WordIndex& Index(WordsKept kept);

    // How common the words of the session's index are, by rank (occurrences per million, or
    // kNoCommonness), as the language model says; until the next Forget.
    void SetCommonness(std::vector<float> byRank);
    // How common the words of Index(kept) are, by their ranks there; empty before SetCommonness.
    std::span<const float> Commonness(WordsKept kept);
    // Whether the dictionary is of English words (IsEnglishList), found at the first ask.
    bool English();

  private:
    const Session& session_;
    std::array<std::optional<WordIndex>, kLevels.size()> cut_;  // by LevelSlot
    std::vector<float> common_;
    std::array<std::optional<std::vector<float>>, kLevels.size()> cutCommon_;
    std::optional<bool> english_;
};

}  // namespace quorvel
