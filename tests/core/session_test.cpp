// The session: its lists, and the word index that each of its loads makes anew.
#include "session.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_clipboard.h"
#include "missing_resources.h"

namespace quorvel {
namespace {

std::string GroupThree(const std::string& words) {
    std::string grouped = "2) \r\n\r\n3) \r\n" + words + "\r\n";
    for (int n = 4; n <= 12; ++n)
        grouped += std::to_string(n) + ") \r\n\r\n";
    return grouped;
}

// A session is whole once made; freed, it has no lists until they are made again.
TEST(Session, HasTheTwelveListsAsTheProgramNeedsThem) {
    Session session;
    EXPECT_EQ(session[WordListSet::kDictionary].Count(), 0);
    EXPECT_FALSE(session[WordListSet::kDictionary].Sorted());
    for (int n = WordListSet::kFirstGroup; n <= WordListSet::kLastGroup; ++n) {
        EXPECT_TRUE(session[n].Sorted());
        EXPECT_EQ(session[n].DuplicatesPolicy(), Duplicates::Accept);
    }
    EXPECT_EQ(session.FindAnagrams("TEA", false).total, "Total= 22");
    session.FreeLists();
    EXPECT_THROW((void)session[WordListSet::kDictionary], std::logic_error);
    EXPECT_THROW((void)session[WordListSet::kLastGroup], std::logic_error);
    EXPECT_THROW(session.FindAnagrams("TEA", false), std::logic_error);
    session.CreateLists();
    EXPECT_EQ(session.FindAnagrams("TEA", false).total, "Total= 22");
}

// Whatever loads the dictionary makes the index of the new words anew: the next run finds
// them. A load that loads nothing leaves both as they were.
TEST(Session, EveryLoadMakesTheIndexAnew) {
    Session session;
    session.ReplaceWords("tea\neat\n");
    EXPECT_EQ(session.FindAnagrams("TEA", false).grouped, GroupThree("EAT\r\nTEA\r\n"));

    fakes::FakeClipboard clipboard("ate\r\n");
    EXPECT_EQ(session.LoadDictionary(clipboard), "1 words were entered");
    EXPECT_EQ(session.FindAnagrams("TEA", false).grouped, GroupThree("ATE\r\n"));
    clipboard.HoldNoText();
    EXPECT_EQ(session.LoadDictionary(clipboard), std::nullopt);
    EXPECT_THROW(session.LoadBuiltInWords(fakes::MissingResources()), ResourceError);
    EXPECT_EQ(session.FindAnagrams("TEA", false).grouped, GroupThree("ATE\r\n"));

    session.LoadBuiltInWords(ProgramResources());
    EXPECT_EQ(session[WordListSet::kDictionary].Count(), 61507);
    EXPECT_EQ(session.FindAnagrams("THURSDAY", false).total, "Total= 114");

    session.CreateLists();  // a new dictionary, empty
    EXPECT_EQ(session.FindAnagrams("THURSDAY", false).total, "Total= 22");
}

// Two sessions share nothing: each finds in its own dictionary, and freeing one leaves the other.
TEST(Session, KeepsItsListsToItself) {
    Session first, second;
    first.ReplaceWords("tea\n");
    second.ReplaceWords("eat\n");
    EXPECT_EQ(first.FindAnagrams("TEA", false).grouped, GroupThree("TEA\r\n"));
    EXPECT_EQ(second.FindAnagrams("TEA", false).grouped, GroupThree("EAT\r\n"));
    second.FreeLists();
    EXPECT_EQ(first.FindAnagrams("ETA", false).grouped, GroupThree("TEA\r\n"));
}

// Kept up to a level, the dictionary and its index hold just those words, in their order and as
// often as they were listed, and the finder and the word games see no others.
TEST(Session, KeepsTheWordsUpToALevel) {
    Session session;
    session.ReplaceWords("tea\neta\neat\nate\ntea\naardvark\nzyzzyva\n");
    session.KeepUpToLevel(20);
    const std::span<const std::string> items = session[WordListSet::kDictionary].Items();
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.end()),
              (std::vector<std::string>{"AARDVARK", "ATE", "EAT", "TEA", "TEA"}));
    EXPECT_TRUE(session[WordListSet::kDictionary].Sorted());
    EXPECT_EQ(session.Index().Count(), 4u);
    EXPECT_EQ(session.Index().Rank("ETA"), std::nullopt);
    EXPECT_EQ(session.FindAnagrams("TEA", false).grouped,
              GroupThree("ATE\r\nEAT\r\nTEA\r\nTEA\r\n"));
}

// The built-in list, which the build prepared, is the list its text loads into: the same items
// in the same order and so the same saved text, the same index, the same levels.
TEST(Session, BuiltInWordsAreWhatTheirTextLoadsInto) {
    Session session;
    session.LoadBuiltInWords(ProgramResources());
    WordList loaded;
    ReplaceWords(loaded, BuiltInWordsText(ProgramResources()));
    const WordIndex index(loaded);
    ASSERT_EQ(session.Index().Count(), index.Count());
    for (std::size_t rank = 0; rank < index.Count(); ++rank) {
        ASSERT_EQ(session.Index().Word(rank), index.Word(rank));
        ASSERT_EQ(session.Index().Level(rank), index.Level(rank));
    }
    EXPECT_EQ(session[WordListSet::kDictionary].Text(), loaded.Text());
    EXPECT_TRUE(session[WordListSet::kDictionary].Sorted());
    // A load after it replaces it, and the built-in words come back as they were.
    session.ReplaceWords("tea\n");
    EXPECT_EQ(session[WordListSet::kDictionary].Text(), "TEA\r\n");
    session.LoadBuiltInWords(ProgramResources());
    EXPECT_EQ(session[WordListSet::kDictionary].Count(), 61507);
    EXPECT_EQ(session.FindAnagrams("THURSDAY", false).total, "Total= 114");
}

// A word search over the built-in words before they are made items finds what it finds in them
// after, and so does one over a loaded list.
TEST(Session, SearchesTheBuiltInWordsAsTheirItems) {
    Session session;
    session.LoadBuiltInWords(ProgramResources());
    const auto searches = {WordSearch::Pattern("???????MENT"),
                           WordSearch::Fragment("MENTS", FragmentKind::EndsWith),
                           WordSearch::Fragment("ZZ", FragmentKind::InsideNotFirst),
                           WordSearch::Fragment("ZY", FragmentKind::BeginsWith)};
    std::vector<std::vector<std::string_view>> before;
    for (const auto& search : searches)
        before.push_back(session.Search(*search));
    for (std::size_t i = 0; const auto& search : searches)
        EXPECT_EQ(before[i++], search->Run(session[WordListSet::kDictionary]));
    EXPECT_EQ(before[0].size(), 55u);
    session.ReplaceWords("mint\nment\n");
    EXPECT_EQ(session.Search(*WordSearch::Pattern("M?NT")),
              (std::vector<std::string_view>{"MENT", "MINT"}));
}

}  // namespace
}  // namespace quorvel
