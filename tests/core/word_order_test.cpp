// The word order: its rules case by case, and that it is a total order.
#include "word_order.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "list_items.h"
#include "printable.h"
#include "word_keys.h"

namespace quorvel {
namespace {

using support::Items;
using support::Printable;

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Upper case for a to z and for the Latin-1 letters that have a capital.
std::string Folded(std::string s) {
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            ch = static_cast<char>(c - 32);
    }
    return s;
}

struct OrderCase {
    std::string a;
    std::string b;
    int expected;  // sign of CompareWords(a, b)
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << Printable(c.a) << " vs " << Printable(c.b);
}

// A case's name spelled from its texts: letters and digits as they are, the other characters by
// name or code (CROSSHyphenBUN_After_CROSSBRED, xC9TxC9_After_ETE).
std::string NameOf(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += ch;
            continue;
        }
        switch (ch) {
            case ' ':
                name += "Blank";
                break;
            case '-':
                name += "Hyphen";
                break;
            case '\'':
                name += "Apostrophe";
                break;
            case ')':
                name += "Paren";
                break;
            case '_':
                name += "Underscore";
                break;
            default: {
                char code[4];
                std::snprintf(code, sizeof code, "x%02X", c);
                name += code;
            }
        }
    }
    return name;
}

std::string OrderCaseName(const ::testing::TestParamInfo<OrderCase>& info) {
    const OrderCase& c = info.param;
    const char* order = c.expected < 0 ? "_Before_" : c.expected > 0 ? "_After_" : "_Equals_";
    return NameOf(c.a) + order + NameOf(c.b);
}

class WordOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(WordOrder, ComparesBothWays) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(Sign(CompareWords(c.a, c.b)), c.expected)
        << Printable(c.a) << " vs " << Printable(c.b);
    EXPECT_EQ(Sign(CompareWords(c.b, c.a)), -c.expected)
        << Printable(c.b) << " vs " << Printable(c.a);
    EXPECT_EQ(CompareWordsByteByByte(c.a, c.b), CompareWords(c.a, c.b))
        << "without the skip: " << Printable(c.a) << " vs " << Printable(c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WordOrder,
    ::testing::Values(
        // case is ignored
        OrderCase{"abc", "ABC", 0}, OrderCase{"Abc", "aBC", 0}, OrderCase{"cat", "CAT", 0},
        // first difference decides; a prefix comes first; the empty text first of all
        OrderCase{"CROSS", "CROSSBAR", -1}, OrderCase{"ABD", "ABCZ", 1}, OrderCase{"", "A", -1},
        OrderCase{"", "", 0}, OrderCase{"", "-", -1}, OrderCase{"", " ", -1},
        // punctuation before digits before letters, digits as characters
        OrderCase{"5) ", "AARDVARK", -1}, OrderCase{"10) ", "2) ", -1}, OrderCase{"9", "A", -1},
        OrderCase{"_", "0", -1}, OrderCase{"[", "A", -1}, OrderCase{"~", "1", -1},
        OrderCase{"ZZ", "Z_", 1}, OrderCase{" A", "A", -1}, OrderCase{"A B", "AB", -1},
        OrderCase{"12) ", "2) ", -1}, OrderCase{"\x01", "!", -1},
        // hyphen and apostrophe are passed over, but still tell texts apart
        OrderCase{"CROSS-BUN", "CROSSBRED", 1}, OrderCase{"CROSS-BUN", "CROSSCHECK", -1},
        OrderCase{"CROSS-BUN", "CROSS", 1}, OrderCase{"CROSS-BUN", "CROSSBUN", -1},
        OrderCase{"CANT", "CAN'T", 1}, OrderCase{"DON'T", "DONE", 1}, OrderCase{"A-B", "A'B", 1},
        OrderCase{"CROSS-", "CROSS", 1}, OrderCase{"-A", "B", -1}, OrderCase{"'Z", "A", 1},
        // accented Latin-1 letters beside their base letter, both cases equal
        OrderCase{"\xC9T\xC9", "ETE", 1}, OrderCase{"\xC9T\xC9", "ETF", -1},
        OrderCase{"\xE9t\xE9", "\xC9T\xC9", 0}, OrderCase{"CAF\xC9", "CAFF", -1},
        OrderCase{"CAF\xC9S", "CAFET", -1}, OrderCase{"\xC5NGSTR\xD6M", "ANGSTROM", 1},
        OrderCase{"NA\xCFVE", "NAIVETY", -1}, OrderCase{"\xD1", "O", -1},
        OrderCase{"\xDF", "SS", 1}, OrderCase{"\xDF", "ST", -1}, OrderCase{"\xC6ON", "AEON", 1},
        OrderCase{"\xC6ON", "AF", -1}, OrderCase{"\xDE", "Z", 1}, OrderCase{"\xD7", "A", -1}),
    OrderCaseName);

// A sort, a binary search and a merge all need a total order; a comparison that is not one lets a
// sorted list hold items that Find cannot reach.
TEST(WordOrderProperties, IsATotalOrderOnAwkwardTexts) {
    const Items texts = {"",          "-",        "'",         "A",    "a",    "A-",   "-A",
                         "AB",        "A-B",      "A'B",       "AB-",  "ab",   "B",    "CROSS",
                         "CROSS-BUN", "CROSSBUN", "CROSSBRED", "5) ",  "10) ", "2) ",  " ",
                         "0",         "9",        "_",         "~",    "\xC9", "\xE9", "E",
                         "\xC6",      "AE",       "\xE6",      "\xDF", "SS",   "\xDE", "Z",
                         "\xFF",      "Y",        "\xB2",      "2",    "\x80", "\x01"};
    for (const auto& a : texts) {
        EXPECT_EQ(CompareWords(a, a), 0) << Printable(a);
        for (const auto& b : texts) {
            const int ab = Sign(CompareWords(a, b));
            EXPECT_EQ(ab, -Sign(CompareWords(b, a))) << Printable(a) << " / " << Printable(b);
            EXPECT_EQ(ab == 0, Folded(a) == Folded(b)) << Printable(a) << " / " << Printable(b);
            for (const auto& c : texts) {
                if (ab <= 0 && CompareWords(b, c) <= 0) {
                    EXPECT_LE(CompareWords(a, c), 0)
                        << Printable(a) << " / " << Printable(b) << " / " << Printable(c);
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
