// The rack search over the word index: the letter sets rule out most words at once, a walk over
// the characters settles each of the rest.
#include "spell.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "match.h"
#include "rank_scratch.h"

namespace quorvel {
namespace {

// How often a text holds each character, by code.
using ByteCounts = std::array<std::uint32_t, 256>;


// The query taken apart once.
struct Rack {
    ByteCounts own{};  // the pool's tiles, blanks not among them
    std::uint32_t blanks = 0;
    std::uint32_t clearsPerWord = 0;  // blanks, but 26 at most: missing letters they cover
    std::size_t tiles = 0;            // every tile, blanks too
    // The letter set of the pool's own tiles and, with a pattern, of its fixed characters: a
    // letter a word holds beyond it takes a blank.
    std::uint64_t covered = 0;
    // The characters of `contains` with how often each must occur, and their letter set.
    std::vector<std::pair<unsigned char, std::uint32_t>> wanted;
    std::uint64_t wantedSet = 0;
    std::optional<CrosswordPattern> pattern;
    // The word lengths that can be found, unless none can.
    bool lengthsKept = false;
    std::size_t shortest = 0;
    std::size_t longest = 0;

    explicit Rack(const SpellQuery& query);
    bool KeepsLength(std::size_t length) const {
        return lengthsKept && length >= shortest && length <= longest;
    }

  private:
    void TakeContains(std::string_view contains);
    void TakeLengths(const SpellQuery& query);
};

Rack::Rack(const SpellQuery& query) : tiles(query.pool.size()) {
    std::string covering;
    for (const char c : query.pool) {
        if (query.blanks && c == '?') {
            ++blanks;
            continue;
        }
        ++own[Code(c)];
        covering += c;
    }
    clearsPerWord = std::min<std::uint32_t>(blanks, 26);
    TakeContains(query.contains);
    TakeLengths(query);
    if (pattern) covering += pattern->FixedCharacters();
    covered = LetterSetOf(covering);
}

void Rack::TakeContains(std::string_view contains) {
    ByteCounts want{};
    for (const char c : contains)
        ++want[Code(c)];
    for (int c = 0; c < 256; ++c) {
        if (want[c] > 0) wanted.emplace_back(static_cast<unsigned char>(c), want[c]);
    }
    wantedSet = LetterSetOf(contains);
}

void Rack::TakeLengths(const SpellQuery& query) {
    if (query.pattern) pattern = CrosswordPattern::Compile(*query.pattern);
    shortest = query.lengths.min;
    longest = query.lengths.max;
    if (pattern) {
        // The pool spells every character but those on the board, all of them with `all`.
        const std::size_t spelled = pattern->FixedCharacters().size() + tiles;
        shortest = std::max({shortest, pattern->MinLength(), query.all ? spelled : 0});
        longest = std::min({longest, pattern->MaxLength(), spelled});
    } else {
        shortest = std::max(shortest, query.all ? tiles : 0);
        longest = std::min(longest, tiles);
    }
    lengthsKept = shortest <= longest;
}

// What the letter sets tell. The word must hold what `contains` asks for, as far as the sets show
// it. Each letter the word holds and the rack lacks, or holds twice and the rack once, takes a
// blank at least. Words that pass are walked.
bool LetterSetPasses(const Rack& rack, std::uint64_t letterSet) {
    const std::uint64_t beyond = letterSet & ~rack.covered;
    auto missing = static_cast<std::uint32_t>((beyond | beyond >> letter_set::kRepeatedShift) &
                                              letter_set::kPlainLetters);
    // One missing letter cleared per blank, as often for every word (std::popcount is a library
    // call on plain x86-64, and took 40 % of a search).
    for (std::uint32_t k = 0; k < rack.clearsPerWord; ++k)
        missing &= missing - 1;
    return ((rack.wantedSet & ~letterSet) | missing) == 0;
}

// Covers the characters of `word` that are not on the board (with a pattern, `onBoard` tells them)
// from the first to the last, each by a tile of its own character while one is left, otherwise by
// a blank. Gives the number of blanks, and the squares
// they cover in `blankAt` (room for the rack's blanks and one more); stops once the rack's blanks
// do not suffice. `used` is all zero before and after.
std::uint32_t PlaceBlanks(const Rack& rack, std::string_view word, const std::vector<bool>& onBoard,
                          ByteCounts& used, std::uint32_t* blankAt) {
    std::uint32_t blanks = 0;
    for (std::size_t i = 0; i < word.size() && blanks <= rack.blanks; ++i) {
        if (rack.pattern && onBoard[i]) continue;
        // Without branches on the tiles: whether one is left follows no pattern that a branch
        // predictor could learn.
        const unsigned char c = Code(word[i]);
        const std::uint32_t tile = used[c] < rack.own[c] ? 1 : 0;
        used[c] += tile;
        blankAt[blanks] = static_cast<std::uint32_t>(i);
        blanks += 1 - tile;
    }
    for (const char c : word)
        used[Code(c)] = 0;
    return blanks;
}

// Whether `word` holds the characters of `contains`. `used` is all zero before and after.
bool HoldsWanted(const Rack& rack, std::string_view word, ByteCounts& used) {
    if (rack.wanted.empty()) return true;
    for (const char c : word)
        ++used[Code(c)];
    const bool holds = std::all_of(rack.wanted.begin(), rack.wanted.end(),
                                   [&used](const auto& w) { return used[w.first] >= w.second; });
    for (const char c : word)
        used[Code(c)] = 0;
    return holds;
}

// Walks the index for a rack: found(word, rank, blankAt) for each word spelled, longest first, then
// in word order, with the squares that its blanks cover. The letter sets of a group are tried
// first, and the words that pass kept without a branch per word, since whether a word passes
// follows no pattern a branch predictor could learn (counting the words of seven letters and two
// blanks took 0.35 ms with a branch, 0.24 ms so); then those are walked.
template <typename Found>
void ForEachSpelled(const WordIndex& index, const Rack& rack, Found&& found) {
    ByteCounts used{};
    std::vector<bool> onBoard;
    std::vector<std::uint32_t> blankAt(rack.blanks + 1);
    RankScratch scratch;
    const auto lengths = index.Lengths();
    for (auto same = lengths.rbegin(); same != lengths.rend(); ++same) {
        if (!rack.KeepsLength(same->length)) continue;
        std::uint32_t* const passed = scratch.Room(same->Count());
        std::size_t count = 0;
        for (std::size_t i = 0; i < same->Count(); ++i) {
            passed[count] = static_cast<std::uint32_t>(i);
            count += LetterSetPasses(rack, same->letterSets[i]) ? 1 : 0;
        }
        for (std::size_t k = 0; k < count; ++k) {
            const std::string_view word = same->Text(passed[k]);
            if (rack.pattern && !rack.pattern->Matches(word, onBoard)) continue;
            const std::uint32_t blanks = PlaceBlanks(rack, word, onBoard, used, blankAt.data());
            if (blanks <= rack.blanks && HoldsWanted(rack, word, used))
                found(word, same->ranks[passed[k]],
                      std::span<const std::uint32_t>(blankAt.data(), blanks));
        }
    }
}

}  // namespace

std::size_t Spell(const WordIndex& index, const SpellQuery& query, const SpellSink& sink) {
    std::size_t count = 0;
    std::string shown;
    ForEachSpelled(
        index, Rack(query),
        [&](std::string_view word, std::uint32_t rank, std::span<const std::uint32_t> blankAt) {
            shown.assign(word);
            for (const std::uint32_t i : blankAt)
                shown[i] = LowerCaseLatin1(shown[i]);
            sink({word, rank, shown});
            ++count;
        });
    return count;
}

std::size_t CountSpelled(const WordIndex& index, const SpellQuery& query) {
    std::size_t count = 0;
    ForEachSpelled(
        index, Rack(query),
        [&count](std::string_view, std::uint32_t, std::span<const std::uint32_t>) { ++count; });
    return count;
}

}  // namespace quorvel
