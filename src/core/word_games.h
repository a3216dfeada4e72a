// The word games as the window's page shows them: a find as rows (the word as shown, its length,
// its score at the tiles' values, its level, how common it is, a phrase's rating), the orders they
// sort in, and the texts around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commonness.h"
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

// A row that is no single word of the index (a phrase) has no rank.
inline constexpr std::uint32_t kNoRank = ~std::uint32_t{0};

// One row of a find. `level` is the word's commonness (10 the commonest ... 50, or kNoLevel);
// `common` how often it occurs in a million words of English (kNoCommonness: not known), which a
// word's `rank` in the index it came from lets the page fill in later; `rating` a phrase's score
// from the ranking, the higher the better.
struct FoundRow {
    std::string shown;
    std::uint16_t length = 0;
    std::uint16_t score = 0;
    std::uint8_t level = kNoLevel;
    std::uint32_t rank = kNoRank;
    float common = kNoCommonness;
    double rating = 0;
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

// The columns of a find's rows, each one a key the rows sort by: Common, how often the word
// occurs; Rating, a phrase's score.
enum class RowKey { Word, Length, Score, Level, Common, Rating };
inline constexpr int kRowKeys = 6;
// The columns every find has.
inline constexpr RowKey kPlainColumns[] = {RowKey::Word, RowKey::Length, RowKey::Score,
                                           RowKey::Level};

// Whether `a` comes before `b` when sorted by `key`, ascending or not; rows equal by the key keep
// the usual order: longest first, then word order. A row without level is after every level, one
// whose commonness is not known rarer than every other.
bool RowBefore(const FoundRow& a, const FoundRow& b, RowKey key, bool descending);
// The usual order: longest first, then word order.
inline bool UsualRowOrder(const FoundRow& a, const FoundRow& b) {
    return RowBefore(a, b, RowKey::Length, true);
}

// A phrase's rating, to two decimals (3.45, -12.07).
std::string RatingText(double rating);
// The text of one cell: the word as shown, a number, LevelText, PerMillionText or RatingText.
std::string CellText(const FoundRow& row, RowKey key);

// The rows as text, one a line ended by LF: the word, then the other `columns` after tabs, each
// as CellText writes it; kPlainColumns unless told.
std::string RowsText(std::span<const FoundRow> rows, std::span<const std::size_t> which,
                     std::span<const RowKey> columns = kPlainColumns);
std::string RowsText(std::span<const FoundRow> rows,
                     std::span<const RowKey> columns = kPlainColumns);

}  // namespace quorvel
