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

// A walk at its own pace: each line without its end, the last one too when nothing ends it, and
// done after it. (ForEachLine walks with it: the split cases of line_splits_test cover the rest.)
TEST(LineCursor, GivesEachLineTheLastOneWithoutItsEnd) {
    using Lines = std::vector<std::string_view>;
    const std::pair<std::string_view, Lines> cases[] = {{"A\r\nB", {"A", "B"}},
                                                        {"A\r\nB\r\n", {"A", "B"}},
                                                        {"A\n\rB\r", {"A", "", "B"}},
                                                        {"", {}},
                                                        {"\r\n", {""}},
                                                        {"A", {"A"}}};
    for (const auto& [text, lines] : cases) {
        Lines walked;
        for (LineCursor at(text); !at.Done(); at.Next())
            walked.push_back(at.Line());
        EXPECT_EQ(walked, lines) << text;
    }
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
