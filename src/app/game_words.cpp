// The word games page's words: the indexes cut to a level, made at first use, and their words'
// commonness.
#include "game_words.h"

#include "ranking.h"

namespace quorvel {

void GameWords::Forget() {
    // References from Index and spans from Commonness that point into these cuts dangle after
    // this.
    for (std::optional<WordIndex>& cut : cut_)
        cut.reset();
    common_.clear();
    for (std::optional<std::vector<float>>& cut : cutCommon_)
        cut.reset();
    english_.reset();
}

const WordIndex& GameWords::Index(WordsKept kept) {
    if (kept == WordsKept::All) return session_.Index();
    const auto level = static_cast<std::uint8_t>(kept);
    std::optional<WordIndex>& cut = cut_[LevelSlot(level)];
    // The cut stays in its slot until Forget, so a second call with Common (level 35) returns the
    // same object.
    if (!cut) cut.emplace(session_.Index().UpToLevel(level));
    return *cut;
}

void GameWords::SetCommonness(std::vector<float> byRank) {
    common_ = std::move(byRank);
    // These were cut from the previous values; the next Commonness call for a level cuts the new
    // ones.
    for (std::optional<std::vector<float>>& cut : cutCommon_)
        cut.reset();
}

std::span<const float> GameWords::Commonness(WordsKept kept) {
    if (kept == WordsKept::All || common_.empty()) return common_;
    const auto level = static_cast<std::uint8_t>(kept);
    std::optional<std::vector<float>>& cut = cutCommon_[LevelSlot(level)];
    // Filtered by the same level as Index(kept), so that position i here matches rank i there.
    if (!cut) cut = session_.Index().KeptUpToLevel(common_, level);
    return *cut;
}

bool GameWords::English() {
    // An empty optional means not yet asked, so an answer of false is remembered too.
    if (!english_) english_ = IsEnglishList(session_.Index());
    return *english_;
}

}  // namespace quorvel
