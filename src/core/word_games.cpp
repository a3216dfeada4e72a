// The word games' rows, their orders and their texts.
#include "word_games.h"

#include <algorithm>
#include <cstdio>

#include "phrase.h"
#include "query_rules.h"
#include "word_order.h"
#include "wordlist.h"

namespace quorvel {

// Makes the rows of a find, compares them for sorting and writes them as text. WordRow and
// PhraseRow work out length and score from the shown text and leave `rank`, `common` and `rating`
// at their defaults, so those must be filled in before an order or a cell that uses them means
// anything. RowBefore settles a sort by one key and then by fixed tie-breaks, while both RowsText
// forms build each line from CellText. Nothing here keeps state between calls.
bool IsGameLetter(unsigned char c) {
    return c == '?' || IsLatin1Letter(c);
}

bool ShownAsBlank(unsigned char c) {
    return UpperCaseLatin1(c) != c;
}

int TileValue(unsigned char c) {
    // The values of A to Z.
    static constexpr int kValues[26] = {1, 3, 3, 2,  1, 4, 2, 4, 1, 8, 5, 1, 3,
                                        1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
    // The range test comes before the lookup because the table has entries for A to Z alone.
    return c >= 'A' && c <= 'Z' ? kValues[c - 'A'] : 0;
}

// "QUIz" gives 10 + 1 + 1 + 0 = 12, the lower-case z adding nothing.
int TileScore(std::string_view shown) {
    int score = 0;
    for (const char c : shown)
        score += TileValue(static_cast<unsigned char>(c));
    return score;
}

FoundRow WordRow(std::string_view shown, std::uint8_t level) {
    return {std::string(shown), static_cast<std::uint16_t>(shown.size()),
            static_cast<std::uint16_t>(TileScore(shown)), level};
}

FoundRow PhraseRow(std::span<const std::string_view> words, std::span<const std::uint8_t> levels) {
    FoundRow row;
    // Counts one blank a word, which is at least what the joins need, so the text is allocated
    // once.
    std::size_t size = words.size();
    for (const std::string_view word : words)
        size += word.size();
    row.shown.reserve(size);
    for (const std::string_view word : words) {
        if (!row.shown.empty()) row.shown += ' ';
        row.shown += word;
    }
    row.length = static_cast<std::uint16_t>(PhraseLetterCount(row.shown));
    // The joining blanks have no tile value, so the whole text can be scored: "TEA POT" is 3 + 5 =
    // 8.
    row.score = static_cast<std::uint16_t>(TileScore(row.shown));
    // A single kNoLevel leaves the row at its default, also kNoLevel; levels 10 and 50 give 50.
    const bool allHaveOne = std::find(levels.begin(), levels.end(), kNoLevel) == levels.end();
    // The emptiness test keeps the end iterator of an empty span from being dereferenced.
    if (allHaveOne && !levels.empty()) row.level = *std::max_element(levels.begin(), levels.end());
    return row;
}

namespace {

// Rows compared by one key alone: below 0, 0 or above 0. No level counts as above every level.
int CompareByKey(const FoundRow& a, const FoundRow& b, RowKey key) {
    switch (key) {
        case RowKey::Word:
            return CompareWords(a.shown, b.shown);
        case RowKey::Length:
            return int{a.length} - int{b.length};
        case RowKey::Score:
            return int{a.score} - int{b.score};
        case RowKey::Level:
            return LevelOrder(a.level) - LevelOrder(b.level);
        case RowKey::Common:
            // Compared, not subtracted: a difference such as 0.4 - 0.1 would turn into 0 as an int
            // and pass for a tie.
            return (a.common > b.common) - (a.common < b.common);
        case RowKey::Rating:
            return (a.rating > b.rating) - (a.rating < b.rating);
    }
    return 0;
}

}  // namespace

bool RowBefore(const FoundRow& a, const FoundRow& b, RowKey key, bool descending) {
    // `descending` turns round the key alone; the tie-breaks below run the same way in both
    // directions. Rows equal in everything compared give false either way, as a sort's strict
    // ordering requires.
    if (const int byKey = CompareByKey(a, b, key); byKey != 0)
        return descending ? byKey > 0 : byKey < 0;
    if (a.length != b.length) return a.length > b.length;
    // Words equal in the word order (an accented letter in either case) by their bytes.
    const int byWord = CompareWords(a.shown, b.shown);
    return byWord != 0 ? byWord < 0 : a.shown < b.shown;
}

std::string RatingText(double rating) {
    char text[32];
    // The output is bounded by the buffer, so a text of more than 31 characters is cut and still
    // ends in a NUL.
    std::snprintf(text, sizeof text, "%.2f", rating);
    return text;
}

std::string CellText(const FoundRow& row, RowKey key) {
    switch (key) {
        case RowKey::Word:
            return row.shown;
        case RowKey::Length:
            return std::to_string(row.length);
        case RowKey::Score:
            return std::to_string(row.score);
        case RowKey::Level:
            return LevelText(row.level);
        case RowKey::Common:
            return PerMillionText(row.common);
        case RowKey::Rating:
            return RatingText(row.rating);
    }
    return {};
}

namespace {

// Tabs stand between cells only, so a line has no trailing tab, and no columns at all give a bare
// LF.
void AppendRow(std::string& text, const FoundRow& row, std::span<const RowKey> columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) text += '\t';
        text += CellText(row, columns[i]);
    }
    text += '\n';
}

}  // namespace

// `which` holds places in `rows`, each below rows.size(); lines follow its order, so {2, 0} writes
// the third row and then the first.
std::string RowsText(std::span<const FoundRow> rows, std::span<const std::size_t> which,
                     std::span<const RowKey> columns) {
    std::string text;
    for (const std::size_t i : which)
        AppendRow(text, rows[i], columns);
    return text;
}

std::string RowsText(std::span<const FoundRow> rows, std::span<const RowKey> columns) {
    std::string text;
    for (const FoundRow& row : rows)
        AppendRow(text, row, columns);
    return text;
}

}  // namespace quorvel
