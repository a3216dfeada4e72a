// The rules both front ends follow: the total lines.
#include "query_rules.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(TotalLines, AnagramsWithABlankWordSearchesWithout) {
    EXPECT_EQ(AnagramTotal(22), "Total= 22");
    EXPECT_EQ(AnagramTotal(14601), "Total= 14601");
    EXPECT_EQ(WordsFoundTotal(0), "Total=0");
    EXPECT_EQ(WordsFoundTotal(4392), "Total=4392");
}

}  // namespace
}  // namespace quorvel
