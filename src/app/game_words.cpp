// The word games page's words: the indexes cut to a level, made at first use, and the levels.
#include "game_words.h"

#include <functional>

#include "levels.h"

namespace quorvel {

void GameWords::Forget() {
    for (std::optional<WordIndex>& cut : cut_)
        cut.reset();
}

const WordIndex& GameWords::Index(WordsKept kept) {
    if (kept == WordsKept::All) return session_.Index();
    const std::size_t slot = kept == WordsKept::Common ? 0 : kept == WordsKept::VeryCommon ? 1 : 2;
    if (!cut_[slot])
        cut_[slot].emplace(session_.Index().UpToLevel(static_cast<std::uint8_t>(kept)));
    return *cut_[slot];
}

std::uint8_t GameWords::LevelOf(const WordIndex& index, std::string_view word) {
    // The searches give words as views into the index's own text: their place there is their
    // rank, found without a search.
    if (const WordIndex::SameLength* group = index.WordsOfLength(word.size())) {
        const char* first = group->texts;
        const char* end = first + group->count * group->length;
        const std::less<const char*> before;
        if (!before(word.data(), first) && before(word.data(), end))
            return index.Level(group->ranks[(word.data() - first) / group->length]);
    }
    const auto rank = index.Rank(word);
    return rank ? index.Level(*rank) : kNoLevel;
}

}  // namespace quorvel
