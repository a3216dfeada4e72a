// The word games as the window's page shows them: a find as rows (the word as shown, its length,
// its score at the tiles' values, its level), the orders they sort in, and the texts around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels.h"

namespace quorvel {

// The letters of a game: letters and "?" for blanks, at most 25 of them, as on the widest racks.
inline constexpr std::size_t kGameLettersLimit = 25;
// The most rows a find shows; the count still says how many there were.
inline constexpr std::size_t kShownRowsLimit = 100'000;

// Whether a game's letters take `c` (upper-cased already): a Latin-1 letter, or "?" for a blank.
bool IsGameLetter(unsigned char c);

// Whether a character of a word as the rack search shows it stands for a blank: a blank's letter
// is shown in lower case.
bool ShownAsBlank(unsigned char c);

// A tile's value in the classic crossword board game: A E I L N O R S T U 1, D G 2, B C M P 3,
// F H V W Y 4, K 5, J X 8, Q Z 10. Any other character, and so a blank's lower-case letter, is 0.
int TileValue(unsigned char c);
// The score of a word as the rack search shows it (blanks in lower case): its tiles' values.
int TileScore(std::string_view shown);

// One row of a find. `level` is the word's commonness (10 the commonest ... 50, or kNoLevel).
struct FoundRow {
    std::string shown;
    std::uint16_t length = 0;
    std::uint16_t score = 0;
    std::uint8_t level = kNoLevel;
};

// The rows of a find, the first kShownRowsLimit of them, and how many were found: the one place
// where a find's rows are cut.
struct FoundRows {
    std::vector<FoundRow> rows;
    std::uint64_t found = 0;

    // Counts one more found; its row is made, by `make`, only while there is room for it.
    template <typename Make>
    void Add(Make&& make) {
        if (rows.size() < kShownRowsLimit) rows.push_back(make());
        ++found;
    }
};

// A word as the rack search shows it; its length counts every character.
FoundRow WordRow(std::string_view shown, std::uint8_t level);
// A phrase anagram: its words between blanks; its length counts its letters only, and its level
// is that of its least common word (none when a word has none).
FoundRow PhraseRow(std::span<const std::string_view> words, std::span<const std::uint8_t> levels);

// The columns of a find's rows, in the order shown, each one a key the rows sort by.
enum class RowKey { Word, Length, Score, Level };
inline constexpr int kRowKeys = 4;

// Whether `a` comes before `b` when sorted by `key`, ascending or not; rows equal by the key keep
// the usual order: longest first, then word order. A row without level is after every level.
bool RowBefore(const FoundRow& a, const FoundRow& b, RowKey key, bool descending);
// The usual order: longest first, then word order.
inline bool UsualRowOrder(const FoundRow& a, const FoundRow& b) {
    return RowBefore(a, b, RowKey::Length, true);
}

// The rows as text, one a line ended by LF: the word, then its length, score and level after
// tabs (LevelText).
std::string RowsText(std::span<const FoundRow> rows, std::span<const std::size_t> which);
std::string RowsText(std::span<const FoundRow> rows);

}  // namespace quorvel
