// The word games page's words: the indexes cut to a level, made at first use.
#include "game_words.h"

namespace quorvel {

void GameWords::Forget() {
    for (std::optional<WordIndex>& cut : cut_)
        cut.reset();
}

const WordIndex& GameWords::Index(WordsKept kept) {
    if (kept == WordsKept::All) return session_.Index();
    const auto level = static_cast<std::uint8_t>(kept);
    std::optional<WordIndex>& cut = cut_[LevelSlot(level)];
    if (!cut) cut.emplace(session_.Index().UpToLevel(level));
    return *cut;
}

}  // namespace quorvel
