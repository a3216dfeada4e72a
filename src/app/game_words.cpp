// The word games page's words: the index made at first use, and the levels.
#include "game_words.h"

namespace quorvel {

void GameWords::Forget() {
    whole_.reset();
}

const WordIndex& GameWords::Index(WordsKept /*kept*/) {
    if (!whole_) whole_.emplace(session_[WordListSet::kDictionary]);
    return *whole_;
}

std::uint8_t GameWords::LevelOf(const WordIndex& /*index*/, std::string_view /*word*/) const {
    return 0;
}

}  // namespace quorvel
