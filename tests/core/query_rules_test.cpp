// The rules both front ends follow: the total lines and the upper case of what is typed.
#include "query_rules.h"
#include "case_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quorvel {
namespace {

TEST(TotalLines, AnagramsWithABlankWordSearchesWithout) {
    EXPECT_EQ(AnagramTotal(22), "Total= 22");
    EXPECT_EQ(AnagramTotal(14601), "Total= 14601");
    EXPECT_EQ(WordsFoundTotal(0), "Total=0");
    EXPECT_EQ(WordsFoundTotal(4392), "Total=4392");
}

struct CaseCase {
    std::string name;
    unsigned char small;
    unsigned char capital;  // the same as `small` where it has none in Latin-1
};

using support::PrintTo;

class UpperCaseLatin1Of : public ::testing::TestWithParam<CaseCase> {};

TEST_P(UpperCaseLatin1Of, IsItsCapital) {
    const CaseCase& c = GetParam();
    EXPECT_EQ(UpperCaseLatin1(c.small), c.capital);
    EXPECT_EQ(UpperCaseLatin1(c.capital), c.capital);  // a capital stays
}

INSTANTIATE_TEST_SUITE_P(
    Characters, UpperCaseLatin1Of,
    ::testing::Values(CaseCase{"a", 'a', 'A'}, CaseCase{"z", 'z', 'Z'},
                      CaseCase{"Backquote", '`', '`'}, CaseCase{"OpeningBrace", '{', '{'},
                      CaseCase{"AWithGrave", 0xE0, 0xC0}, CaseCase{"EWithAcute", 0xE9, 0xC9},
                      CaseCase{"AeLigature", 0xE6, 0xC6}, CaseCase{"Thorn", 0xFE, 0xDE},
                      CaseCase{"DivisionSign", 0xF7, 0xF7}, CaseCase{"SharpS", 0xDF, 0xDF},
                      CaseCase{"YWithDiaeresis", 0xFF, 0xFF}, CaseCase{"Micro", 0xB5, 0xB5}),
    support::ByCaseName());

// The loads' fast form gives each byte the capital the rule gives it.
TEST(UpperCaseLatin1, InPlaceAgreesWithTheRuleOnEveryByte) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    std::string upper = all;
    UpperCaseLatin1InPlace(upper);
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(static_cast<unsigned char>(upper[static_cast<std::size_t>(c)]),
                  UpperCaseLatin1(static_cast<unsigned char>(c)))
            << c;
}

TEST(UpperCaseLatin1, TurnsEveryCharacterOfAText) {
    EXPECT_EQ(UpperCaseLatin1("caf\xE9 cross-bun?'"), "CAF\xC9 CROSS-BUN?'");
    EXPECT_EQ(UpperCaseLatin1(std::string("a\0\xF7\xFF", 4)), std::string("A\0\xF7\xFF", 4));
    EXPECT_EQ(UpperCaseLatin1(""), "");
}

}  // namespace
}  // namespace quorvel
