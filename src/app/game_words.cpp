// The word games page's words: the index made at first use, the levels, the pattern search.
#include "game_words.h"

#include <stdexcept>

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

std::size_t PatternWords(const WordIndex& /*index*/, std::string_view /*pattern*/,
                         std::size_t /*minLength*/, std::size_t /*maxLength*/,
                         const std::function<bool(std::string_view word)>& /*sink*/) {
    throw std::invalid_argument("Crossword patterns are not there yet");
}

}  // namespace quorvel
