// The Latin-1 letters and their cases, which every text of the program is upper-cased by.
#include "latin1.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"

namespace quorvel {
namespace {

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

// Every byte: the letters are A to Z, a to z and C0 to FF but the two signs, and the lower case
// undoes the upper case of exactly the capitals.
TEST(Latin1Letters, AreTheLettersAndTheirCasesGoBothWays) {
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= 0xC0 && c != 0xD7 && c != 0xF7);
        EXPECT_EQ(IsLatin1Letter(c), letter) << code;
        const bool capital = UpperCaseLatin1(c) == c && LowerCaseLatin1(c) != c;
        if (capital) {
            EXPECT_EQ(UpperCaseLatin1(LowerCaseLatin1(c)), c) << code;
        } else {
            EXPECT_EQ(LowerCaseLatin1(c), c) << code;
        }
    }
    EXPECT_EQ(LowerCaseLatin1('A'), 'a');
    EXPECT_EQ(LowerCaseLatin1(0xC9), 0xE9);
    EXPECT_EQ(LowerCaseLatin1(0xD7), 0xD7);  // the multiplication sign
}

}  // namespace
}  // namespace quorvel
