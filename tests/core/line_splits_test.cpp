// Every layer of the core that takes a text line by line, over one table of line breaks
// (support/line_splits.h): the walk over a text's lines, the reference's SetText and
// LoadFromBytes, the plain model the fuzz targets check against, the sorted load, and the loads of
// the dictionary from a text, from the clipboard and from a word list file in each of its
// encodings.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "case_names.h"
#include "dictionary.h"
#include "fake_clipboard.h"
#include "line_splits.h"
#include "lines.h"
#include "list_items.h"
#include "plain_lines.h"
#include "plain_word_list.h"
#include "session.h"
#include "sorted_load.h"
#include "text_encoding.h"
#include "wordlist.h"

namespace quorvel {
namespace {

using support::ItemsOf;
using support::LineSplitCase;

constexpr auto CaseName = support::ByCaseName();

// --- Into lines, as they stand -----------------------------------------------------------------

class TextIntoLines : public ::testing::TestWithParam<LineSplitCase> {};

// The walk every load and search takes, over the text up to its NUL as the loads cut it.
TEST_P(TextIntoLines, ByForEachLine) {
    support::Items lines;
    ForEachLine(TextBeforeNul(GetParam().text),
                [&lines](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, GetParam().lines);
}

// The reference's SetText and LoadFromBytes, which the other tests build their lists with.
TEST_P(TextIntoLines, ByTheReferenceSetText) {
    WordList list;
    reference::Add(list, "OLD");
    reference::SetText(list, GetParam().text);
    EXPECT_EQ(ItemsOf(list), GetParam().lines);
    EXPECT_FALSE(list.Sorted());
}

TEST_P(TextIntoLines, ByTheReferenceLoadFromBytes) {
    WordList list;
    reference::Add(list, "OLD");
    reference::LoadFromBytes(list, GetParam().text);
    EXPECT_EQ(ItemsOf(list), GetParam().lines);
}

TEST_P(TextIntoLines, ByThePlainModel) {
    EXPECT_EQ(support::PlainLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(LineBreaks, TextIntoLines, ::testing::ValuesIn(support::LineSplitCases()),
                         CaseName);

// --- Into the dictionary's words: upper-cased, in word order ------------------------------------

class TextIntoWords : public ::testing::TestWithParam<LineSplitCase> {};

TEST_P(TextIntoWords, ByReplaceWords) {
    WordList dictionary;
    LoadBuiltInWords(dictionary, ProgramResources());
    ReplaceWords(dictionary, GetParam().text);
    EXPECT_EQ(ItemsOf(dictionary), GetParam().words);
    EXPECT_TRUE(dictionary.Sorted());
    EXPECT_EQ(dictionary.DuplicatesPolicy(), Duplicates::Ignore);
}

TEST_P(TextIntoWords, ByUpperCaseSortedLines) {
    const WordList::ItemVector lines = UpperCaseSortedLines(GetParam().text);
    EXPECT_EQ(support::Items(lines.begin(), lines.end()), GetParam().words);
}

TEST_P(TextIntoWords, ByTheClipboardLoad) {
    const LineSplitCase& c = GetParam();
    WordList dictionary;
    ReplaceWords(dictionary, "old\r\nwords\r\n");
    fakes::FakeClipboard clipboard(c.text);

    EXPECT_EQ(LoadDictionary(dictionary, clipboard),
              std::to_string(c.words.size()) + " words were entered");
    EXPECT_EQ(ItemsOf(dictionary), c.words);
    EXPECT_TRUE(dictionary.Sorted());
    EXPECT_EQ(dictionary.DuplicatesPolicy(), Duplicates::Ignore);
    EXPECT_EQ(clipboard.Held(), c.text);  // a load leaves the clipboard alone
    EXPECT_EQ(clipboard.SetCalls(), 0);
}

// The text's Latin-1 bytes in UTF-8, and in UTF-16 after a byte-order mark, little- or big-endian.
std::string Utf8(std::string_view latin1) {
    std::string out;
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
std::string Utf16(std::string_view latin1, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char ch : latin1) {
        out += bigEndian ? std::string{'\0', ch} : std::string{ch, '\0'};
    }
    return out;
}

// As quorvel-find reads --dict: the file decoded, then loaded into its session.
TEST_P(TextIntoWords, ByAWordListFileInEachEncoding) {
    const std::string& text = GetParam().text;
    for (const auto& [encoding, file] : {std::pair{"Latin-1", text},
                                         {"UTF-8", Utf8(text)},
                                         {"UTF-16LE", Utf16(text, false)},
                                         {"UTF-16BE", Utf16(text, true)}}) {
        Session session;
        session.ReplaceWords(DecodeWordListFile(file));
        EXPECT_EQ(ItemsOf(session[WordListSet::kDictionary]), GetParam().words) << encoding;
    }
}

INSTANTIATE_TEST_SUITE_P(LineBreaks, TextIntoWords, ::testing::ValuesIn(support::LineSplitCases()),
                         CaseName);

}  // namespace
}  // namespace quorvel
