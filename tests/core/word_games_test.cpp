// The word games page's rows: tile scores, the rows of words and phrases, their orders and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "word_games.h"

namespace quorvel {
namespace {

// The first seven cases together hold all 26 capitals, grouped by equal value, so each expected
// score is the group's size times one tile's value: DG is 2 × 2 = 4 and FHVWY is 5 × 4 = 20.
TEST(TileScore, CountsEachCapitalAtItsValueAndEverythingElseAsNothing) {
    struct Case {
        std::string_view shown;
        int score;
    };
    for (const Case& c : {
             Case{"AEILNORSTU", 10},
             Case{"DG", 4},
             Case{"BCMP", 12},
             Case{"FHVWY", 20},
             Case{"K", 5},
             Case{"JX", 16},
             Case{"QZ", 20},
             Case{"QuIZ", 21},               // the u is a blank
             Case{"aRTISaN", 5},             // two blanks
             Case{"O'CLOCK-\xC9T\xC9", 15},  // punctuation and accented letters count nothing
             Case{"", 0},
         }) {
        EXPECT_EQ(TileScore(c.shown), c.score) << c.shown;
    }
}

TEST(FoundRows, AWordCountsEveryCharacterAndAPhraseOnlyItsLetters) {
    // The lower-case k is a blank and scores nothing, so the word's 14 points drop to 9, while its
    // length still counts the apostrophe: 7.
    const FoundRow word = WordRow("O'CLOCk", 20);
    EXPECT_EQ(word.shown, "O'CLOCk");
    EXPECT_EQ(word.length, 7);
    EXPECT_EQ(word.score, 9);
    EXPECT_EQ(word.level, 20);

    const std::vector<std::string_view> words{"LOT", "O'CLOCK"};
    // Levels run parallel to the words: levels[i] belongs to words[i].
    const std::vector<std::uint8_t> levels{10, 35};
    const FoundRow phrase = PhraseRow(words, levels);
    EXPECT_EQ(phrase.shown, "LOT O'CLOCK");
    // LOT gives 3 letters and O'CLOCK 6; the joining space and the apostrophe are left out.
    EXPECT_EQ(phrase.length, 9);
    EXPECT_EQ(phrase.score, 3 + 14);
    EXPECT_EQ(phrase.level, 35);  // its least common word's

    // A level of 0 means that none is known. It overrides the highest level, so one such word
    // leaves the whole phrase at 0 instead of 10.
    const std::vector<std::uint8_t> oneWithout{10, 0};
    EXPECT_EQ(PhraseRow(words, oneWithout).level, 0);
}

// Rows sorted by each key both ways, as the page's header sorts them.
TEST(FoundRows, SortByAnyKeyWithTheUsualOrderForTies) {
    // The scores are CAT 5, ZAX 19, ACT 5, SCAT 6 and tAX 9 (its t is a blank), so only ACT and
    // CAT tie on score.
    const std::vector<FoundRow> rows{WordRow("CAT", 10), WordRow("ZAX", 50), WordRow("ACT", 0),
                                     WordRow("SCAT", 35), WordRow("tAX", 20)};
    auto sorted = [&](RowKey key, bool descending) {
        std::vector<FoundRow> s = rows;
        std::sort(s.begin(), s.end(), [&](const FoundRow& a, const FoundRow& b) {
            return RowBefore(a, b, key, descending);
        });
        std::string words;
        for (const FoundRow& row : s)
            words += row.shown + ' ';
        return words;
    };
    // Descending turns round only the key: the three-letter words stay in word order in both
    // directions.
    EXPECT_EQ(sorted(RowKey::Length, true), "SCAT ACT CAT tAX ZAX ");
    EXPECT_EQ(sorted(RowKey::Length, false), "ACT CAT tAX ZAX SCAT ");
    // Word order ignores case, so tAX stands between SCAT and ZAX.
    EXPECT_EQ(sorted(RowKey::Word, false), "ACT CAT SCAT tAX ZAX ");
    EXPECT_EQ(sorted(RowKey::Word, true), "ZAX tAX SCAT CAT ACT ");
    EXPECT_EQ(sorted(RowKey::Score, true), "ZAX tAX SCAT ACT CAT ");
    EXPECT_EQ(sorted(RowKey::Score, false), "ACT CAT SCAT tAX ZAX ");
    EXPECT_EQ(sorted(RowKey::Level, false), "CAT tAX SCAT ZAX ACT ");  // no level last
    // Level 0 ranks above every known level, hence last when ascending and first here.
    EXPECT_EQ(sorted(RowKey::Level, true), "ACT ZAX SCAT tAX CAT ");
    // With no key chosen the longer word goes first: SCAT before CAT.
    EXPECT_TRUE(UsualRowOrder(rows[3], rows[0]));
}

// How common a word is sorts the commonest first, a word whose commonness is not known as the
// rarest; a phrase's rating the best first.
TEST(FoundRows, SortByCommonnessAndRating) {
    struct Row {
        const char* shown;
        float common;
        double rating;
    };
    std::vector<FoundRow> rows;
    for (const Row& r : {Row{"CAT", 120.5f, -3}, Row{"ZAX", kNoCommonness, 2.5},
                         Row{"ACT", 0.25f, -3}, Row{"TAX", kNoCommonness, -12}}) {
        rows.push_back(WordRow(r.shown, 10));
        rows.back().common = r.common;
        rows.back().rating = r.rating;
    }
    auto sorted = [&](RowKey key, bool descending) {
        // This sorts the shared rows in place, so each call starts from the previous order. The
        // results don't depend on that, because ties fall back to the words, which all differ.
        std::sort(rows.begin(), rows.end(), [&](const FoundRow& a, const FoundRow& b) {
            return RowBefore(a, b, key, descending);
        });
        std::string words;
        for (const FoundRow& row : rows)
            words += row.shown + ' ';
        return words;
    };
    // TAX and ZAX both lack a commonness and tie, so word order decides between them, in either
    // direction.
    EXPECT_EQ(sorted(RowKey::Common, true), "CAT ACT TAX ZAX ");
    EXPECT_EQ(sorted(RowKey::Common, false), "TAX ZAX ACT CAT ");
    EXPECT_EQ(sorted(RowKey::Rating, true), "ZAX ACT CAT TAX ");
    EXPECT_EQ(sorted(RowKey::Rating, false), "TAX ACT CAT ZAX ");
}

TEST(FoundRows, AsTextOneALineWithTheOtherColumnsAfterTabs) {
    std::vector<FoundRow> rows{WordRow("aRTISaN", 35), WordRow("ZAX", 0)};
    // The columns are word, length, score and level, with "-" for level 0.
    EXPECT_EQ(RowsText(rows), "aRTISaN\t7\t5\t35\nZAX\t3\t19\t-\n");
    // The second argument picks rows by index, so only ZAX is written.
    const std::vector<std::size_t> second{1};
    EXPECT_EQ(RowsText(rows, second), "ZAX\t3\t19\t-\n");
    rows[0].common = 12.345f;
    rows[1].rating = -1012.345;
    const RowKey columns[] = {RowKey::Word, RowKey::Common, RowKey::Rating};
    // An unknown commonness leaves its field empty but keeps both tabs, so the rating stays in its
    // column; a rating never set prints as 0.00.
    EXPECT_EQ(RowsText(rows, columns), "aRTISaN\t12.3\t0.00\nZAX\t\t-1012.35\n");
}

// How often a word occurs, in three significant digits, or nothing where it is not known; a
// rating to two decimals.
TEST(FoundRows, CommonnessAndRatingAsText) {
    // Whole digits are never rounded away: 31622.8 gives 31623, not 31600. A known figure of 0
    // prints "0", unlike an unknown one.
    const std::pair<double, const char*> perMillion[] = {
        {0.052149, "0.0521"}, {12.345, "12.3"}, {99.94, "99.9"},    {4520.4, "4520"},
        {31622.8, "31623"},   {0, "0"},         {kNoCommonness, ""}};
    for (const auto& [figure, text] : perMillion)
        EXPECT_EQ(PerMillionText(figure), text) << figure;
    EXPECT_EQ(RatingText(3.454), "3.45");
    EXPECT_EQ(RatingText(-16.7549), "-16.75");
    EXPECT_EQ(RatingText(0), "0.00");
}

TEST(GameLetters, AreLettersAndBlanks) {
    // The cast matters where char is signed: \xC9 would otherwise arrive as a negative number
    // instead of 201.
    for (const char c : std::string_view("AZa?\xC9\xFF"))
        EXPECT_TRUE(IsGameLetter(static_cast<unsigned char>(c))) << c;
    // \xD7 and \xF7 are the multiplication and division signs, which Latin-1 places among its
    // accented letters, so a plain range test would let them in.
    for (const char c : std::string_view("* '-1\xD7\xF7"))
        EXPECT_FALSE(IsGameLetter(static_cast<unsigned char>(c))) << c;
}

}  // namespace
}  // namespace quorvel
