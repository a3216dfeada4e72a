// Texts as lines: the walk that stops when asked, the lists written with CR LF, and the LF line
// ends of quorvel-find. How texts split into lines: line_splits_test.cpp.
#include "lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"

namespace quorvel {
namespace {

TEST(ForEachLine, StopsWhenTheCallReturnsFalse) {
    std::vector<std::string_view> seen;
    ForEachLine("a\r\nb\nc\rd", [&seen](std::string_view line) {
        seen.push_back(line);
        return line != "b";
    });
    EXPECT_EQ(seen, (std::vector<std::string_view>{"a", "b"}));
}

TEST(CrLfLines, EndsEveryLineTheLastOneToo) {
    EXPECT_EQ(CrLfLines(std::vector<std::string>{}), "");
    EXPECT_EQ(CrLfLines(std::vector<std::string>{""}), "\r\n");
    EXPECT_EQ(CrLfLines(std::vector<std::string_view>{"ONE", "", " TWO "}), "ONE\r\n\r\n TWO \r\n");
}

struct LineEndCase {
    std::string name;
    std::string text;
    std::string expected;
};

class WithLfLineEndsOf : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(WithLfLineEndsOf, TurnsEachCrLfIntoLf) {
    EXPECT_EQ(WithLfLineEnds(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, WithLfLineEndsOf,
                         ::testing::Values(LineEndCase{"CrLf", "A\r\nB\r\n", "A\nB\n"},
                                           LineEndCase{"EmptyLines", "\r\n\r\n", "\n\n"},
                                           LineEndCase{"LoneCrKept", "A\rB\r", "A\rB\r"},
                                           LineEndCase{"LoneLfKept", "A\nB", "A\nB"},
                                           LineEndCase{"CrBeforeCrLf", "A\r\r\nB", "A\r\nB"},
                                           LineEndCase{"LfCrKept", "A\n\rB", "A\n\rB"},
                                           LineEndCase{"Empty", "", ""}),
                         support::ByCaseName());

}  // namespace
}  // namespace quorvel
