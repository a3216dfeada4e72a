// The reading of word list files (which encoding, what each byte becomes) and the composition of
// Unicode text into the program's single-byte form.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "dictionary.h"
#include "list_items.h"
#include "text_encoding.h"
#include "wordlist.h"

namespace quorvel {
namespace {

using namespace std::string_literals;

struct FileCase {
    std::string name;
    std::string bytes;  // the file
    std::string text;   // the single-byte text read from it
};

using support::PrintTo;

class DecodesWordListFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(DecodesWordListFile, ToSingleByteText) {
    EXPECT_EQ(DecodeWordListFile(GetParam().bytes), GetParam().text);
}

// The same words in each encoding: "café", "ÉTÉ" and "naïve" on lines of their own.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodesWordListFile,
    ::testing::Values(
        FileCase{"EmptyFile", "", ""}, FileCase{"Ascii", "cat\r\ndog\nant\r", "cat\r\ndog\nant\r"},
        FileCase{"Latin1WithHighBytes", "caf\xE9\n\xC9T\xC9\nna\xEFve\n",
                 "caf\xE9\n\xC9T\xC9\nna\xEFve\n"},
        FileCase{"Latin1EveryHighByte", "\x80\x9F\xA0\xBF\xC0\xFF", "\x80\x9F\xA0\xBF\xC0\xFF"},
        FileCase{"Utf8", "caf\xC3\xA9\n\xC3\x89T\xC3\x89\nna\xC3\xAFve\n",
                 "caf\xE9\n\xC9T\xC9\nna\xEFve\n"},
        FileCase{"Utf8WithByteOrderMark",
                 "\xEF\xBB\xBF"
                 "caf\xC3\xA9\n",
                 "caf\xE9\n"},
        FileCase{"Utf8ByteOrderMarkAlone", "\xEF\xBB\xBF", ""},
        // Only the first mark is dropped; one further on is a character beyond Latin-1.
        FileCase{"Utf8SecondByteOrderMarkStays",
                 "\xEF\xBB\xBF"
                 "a\xEF\xBB\xBF"
                 "b",
                 "a?b"},
        // One byte that is not UTF-8 makes the whole file Latin-1, its UTF-8 letters included.
        FileCase{"Utf8WithOneBadByteIsLatin1", "caf\xC3\xA9\nna\xEFve\n",
                 "caf\xC3\xA9\nna\xEFve\n"},
        FileCase{"Utf8MarkThenBadByteKeepsTheMarkAsLatin1",
                 "\xEF\xBB\xBF"
                 "caf\xE9",
                 "\xEF\xBB\xBF"
                 "caf\xE9"},
        FileCase{"Utf8CutShortAtTheEndIsLatin1", "caf\xC3", "caf\xC3"},
        FileCase{"Utf8OverlongFormIsLatin1", "a\xC0\xAF", "a\xC0\xAF"},
        FileCase{"Utf8OverlongThreeBytesIsLatin1", "\xE0\x80\xAF", "\xE0\x80\xAF"},
        FileCase{"Utf8SurrogateIsLatin1", "\xED\xA0\x80", "\xED\xA0\x80"},
        FileCase{"Utf8BeyondU10FFFFIsLatin1", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        FileCase{"Utf8LoneContinuationByteIsLatin1", "\xA9t\xE9", "\xA9t\xE9"},
        FileCase{"Utf8LastCharacters", "\xF4\x8F\xBF\xBF\xED\x9F\xBF\xC3\xBF", "??\xFF"},
        FileCase{"Utf8OutsideLatin1",
                 "\xE2\x82\xAC"
                 "5 \xCE\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80!",
                 "?5 ? ?? ?!"},
        FileCase{"Utf8CombiningAccentJoinsItsLetter", "cafe\xCC\x81\n", "caf\xE9\n"},
        FileCase{"Utf8NulStays", "abc\0def"s, "abc\0def"s},  // the load stops there
        // Without a byte-order mark, UTF-16 shows by its zero bytes, all on one side of the units.
        FileCase{"Utf16LittleEndianWithoutMark", "c\0a\0f\0\xE9\0\n\0\x53\x01\n\0"s,
                 "caf\xE9\n?\n"},
        FileCase{"Utf16BigEndianWithoutMark", "\0c\0a\0f\0\xE9\0\n\x01\x53\0\n"s, "caf\xE9\n?\n"},
        // Zeros on both sides, or on fewer than half the units, are no UTF-16.
        FileCase{"NulsOnBothSidesAreNoUtf16", "a\0\0b\0c"s, "a\0\0b\0c"s},
        FileCase{"AStrayNulIsNoUtf16", "loop\npool\0polo\n"s, "loop\npool\0polo\n"s},
        FileCase{"Utf16LittleEndian",
                 "\xFF\xFE"
                 "c\0a\0f\0\xE9\0\n\0\xC9\0T\0\xC9\0\r\0\n\0"s,
                 "caf\xE9\n\xC9T\xC9\r\n"},
        FileCase{"Utf16BigEndian",
                 "\xFE\xFF"
                 "\0c\0a\0f\0\xE9\0\n\0\xC9\0T\0\xC9"s,
                 "caf\xE9\n\xC9T\xC9"},
        FileCase{"Utf16ByteOrderMarkAlone", "\xFF\xFE", ""},
        FileCase{"Utf16OutsideLatin1",
                 "\xFE\xFF"
                 "\x20\xAC\0005\x03\xA9"s,
                 "?5?"},
        FileCase{"Utf16SurrogatePairIsOneCharacter",
                 "\xFF\xFE"
                 "a\0\x3D\xD8\x00\xDE"
                 "b\0"s,
                 "a?b"},
        FileCase{"Utf16LoneHighSurrogate",
                 "\xFF\xFE"
                 "\x3D\xD8"
                 "a\0"s,
                 "?a"},
        FileCase{"Utf16LoneHighSurrogateAtTheEnd",
                 "\xFF\xFE"
                 "a\0\x3D\xD8"s,
                 "a?"},
        FileCase{"Utf16LoneLowSurrogate",
                 "\xFE\xFF"
                 "\xDE\x00\0a"s,
                 "?a"},
        FileCase{"Utf16OddLastByte",
                 "\xFF\xFE"
                 "a\0b"s,
                 "a?"},
        FileCase{"Utf16CombiningAccent",
                 "\xFF\xFE"
                 "e\0\x01\x03"s,
                 "\xE9"},
        FileCase{"Utf16NulStays",
                 "\xFF\xFE"
                 "a\0\0\0b\0"s,
                 "a\0b"s},
        // Without its mark UTF-16 is told by its zero bytes, two at least.
        FileCase{"Utf16WithoutMark", "c\0a\0"s, "ca"},
        FileCase{"OneZeroTellsNothing", "c\0"s, "c\0"s}),
    support::ByCaseName());

struct ComposeCase {
    std::string name;
    std::u32string text;
    std::u32string composed;
};

class ComposesCanonically : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposesCanonically, AsUnicodeDefines) {
    EXPECT_EQ(ComposeCanonically(GetParam().text), GetParam().composed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ComposesCanonically,
    ::testing::Values(
        ComposeCase{"Empty", U"", U""},
        ComposeCase{"ComposedStays", U"caf\u00E9 \u00C5\u1EC7", U"caf\u00E9 \u00C5\u1EC7"},
        ComposeCase{"LetterAndMark", U"cafe\u0301", U"caf\u00E9"},
        ComposeCase{"TwoMarksInOrder", U"e\u0323\u0302", U"\u1EC7"},
        // Dot below (class 220) goes before the circumflex (230), then both compose.
        ComposeCase{"TwoMarksOutOfOrder", U"e\u0302\u0323", U"\u1EC7"},
        ComposeCase{"ComposedLetterTakesAnotherMark", U"\u00EA\u0323", U"\u1EC7"},
        // The acute cannot follow the dot below into one character: e with dot below, then it.
        ComposeCase{"SecondMarkStaysApart", U"e\u0301\u0323", U"\u1EB9\u0301"},
        ComposeCase{"SameClassBlocks", U"a\u0301\u0301", U"\u00E1\u0301"},
        ComposeCase{"MarksWithNothingToComposeAreOrdered", U"q\u0307\u0323", U"q\u0323\u0307"},
        ComposeCase{"MarkBeforeAnyLetter", U"\u0301e", U"\u0301e"},
        ComposeCase{"StarterBetweenBlocks", U"a\u0062\u0301", U"a\u0062\u0301"},
        ComposeCase{"AngstromSignIsASingleton", U"\u212B", U"\u00C5"},
        ComposeCase{"OhmSignIsASingleton", U"\u2126", U"\u03A9"},
        ComposeCase{"ExcludedCompositionStaysApart", U"\u0915\u093C \u0958",
                    U"\u0915\u093C \u0915\u093C"},
        ComposeCase{"MarkThatDecomposesIntoTwo", U"\u0344", U"\u0308\u0301"},
        ComposeCase{"LongSShortDotBelow", U"\u1E9B\u0323", U"\u1E9B\u0323"},
        ComposeCase{"HangulJamoCompose", U"\u1100\u1161\u11A8 \u1100\u1161", U"\uAC01 \uAC00"},
        ComposeCase{"HangulSyllableTakesATrailingConsonant", U"\uAC00\u11A8", U"\uAC01"},
        ComposeCase{"TwoStartersCompose", U"\u0B47\u0B3E", U"\u0B4B"},
        ComposeCase{"BeyondUFFFF", U"\U0001D15E \U0001F600", U"\U0001D157\U0001D165 \U0001F600"},
        ComposeCase{"SurrogateStays", std::u32string{0xD800, U'\u0301'},
                    std::u32string{0xD800, U'\u0301'}},
        ComposeCase{"ReplacementCharacterStays", U"\uFFFD\u0301", U"\uFFFD\u0301"}),
    support::ByCaseName());

struct SingleByteCase {
    std::string name;
    std::u16string text;
    std::string bytes;
};

class TakesUnicodeText : public ::testing::TestWithParam<SingleByteCase> {};

TEST_P(TakesUnicodeText, AsSingleBytes) {
    EXPECT_EQ(SingleByteText(GetParam().text), GetParam().bytes);
}

// Where a mark comes after text that needs no composition, the letter before it joins it; the
// text around stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Texts, TakesUnicodeText,
    ::testing::Values(
        SingleByteCase{"Empty", u"", ""},
        SingleByteCase{"Latin1", u"caf\u00E9 \u00FF\0x"s, "caf\xE9 \xFF\0x"s},
        SingleByteCase{"MarkComposesIntoLatin1", u"wo cafe\u0301 ok", "wo caf\xE9 ok"},
        SingleByteCase{"MarkComposesBeyondLatin1", u"xa\u0323y", "x?y"},
        SingleByteCase{"MarkAfterLatin1Letter", u"x\u00E9\u0323y", "x??y"},
        SingleByteCase{"MarkThatComposesWithNothing", u"xa\u0327y", "xa?y"},
        SingleByteCase{"MarksOutOfOrder", u"e\u0302\u0323e\u0301", "?\xE9"},
        SingleByteCase{"MarkFirst", u"\u0301e", "?e"},
        SingleByteCase{"MarkAfterCharacterBeyondLatin1", u"\u0112\u0300 \u0101\u0301", "? ??"},
        SingleByteCase{"SingletonIntoLatin1", u"\u212B", "\xC5"},
        SingleByteCase{"ExcludedIntoTwo", u"\u0958", "??"},
        SingleByteCase{"Hangul", u"\u1100\u1161\u11A8\uAC00", "??"},
        SingleByteCase{"SurrogatePairIsOne", u"a\U0001F600b\U0001D15E", "a?b??"},
        SingleByteCase{"LoneSurrogates", std::u16string{u'x', 0xDE00, 0xD83D, u'y', 0xD83D},
                       "x??y?"},
        SingleByteCase{"LoneSurrogateThenMark", std::u16string{0xD83D, 0x301, u'e', 0x301},
                       "??\xE9"},
        SingleByteCase{"ReplacementCharacter", u"\uFFFD", "?"}),
    support::ByCaseName());

struct TextCase {
    const char* name;
    std::string head;
    bool text;
};

class TellsTextFiles : public ::testing::TestWithParam<TextCase> {};

TEST_P(TellsTextFiles, ByTheirFirstBytes) {
    EXPECT_EQ(IsTextFile(GetParam().head), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, TellsTextFiles,
    ::testing::Values(TextCase{"Empty", "", true}, TextCase{"Latin1", "caf\xE9\n\xFF", true},
                      TextCase{"Utf16WithMark", "\xFF\xFE\0\x01a\0"s, true},
                      TextCase{"Utf16BigEndianWithMark", "\xFE\xFF\0a\0\0"s, true},
                      TextCase{"Utf16WithoutMark", "a\0b\0\n\0"s, true},
                      TextCase{"OneCharacterOfUtf16", "a\0"s, false},
                      TextCase{"TextWithANul", "loop\npool\0polo\n"s, false},
                      TextCase{"Utf8MarkThenNul", "\xEF\xBB\xBF\0\0a"s, false},
                      TextCase{"Program",
                               "\x7F"
                               "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"s,
                               false},
                      TextCase{"Zeros", std::string(64, '\0'), false}),
    support::ByCaseName());

// A file goes on to the load as the clipboard's text does: split, upper-cased, sorted.
TEST(DecodeWordListFile, GivesTheLinesThatTheLoadTakes) {
    const std::string utf16 =
        "\xFF\xFE"
        "\xE9\0t\0\xE9\0\r\0\n\0"
        "c\0a\0f\0e\0\x01\x03\n\0"
        "\0\0z\0o\0o\0"s;
    WordList dictionary;
    ReplaceWords(dictionary, DecodeWordListFile(utf16));
    EXPECT_EQ(support::ItemsOf(dictionary), (support::Items{"CAF\xC9", "\xC9T\xC9"}));
}

// A command-line argument under a UTF-8 locale goes through the same decoder as a file: composed,
// outside Latin-1 one "?", and nothing for bytes that are not UTF-8 (the caller keeps them).
TEST(Utf8Text, DecodesAsAWordListFileIs) {
    EXPECT_EQ(Utf8Text("e\xCC\x81t\xC3\xA9"), std::optional<std::string>("\xE9t\xE9"));
    EXPECT_EQ(Utf8Text("a\xF0\x9F\x98\x80"
                       "b\xE2\x82\xAC"),
              std::optional<std::string>("a?b?"));
    EXPECT_EQ(Utf8Text(""), std::optional<std::string>(""));
    EXPECT_EQ(Utf8Text("caf\xE9"), std::nullopt);
    EXPECT_EQ(Utf8Text("\xED\xA0\x80"), std::nullopt);  // a surrogate is not UTF-8
}

}  // namespace
}  // namespace quorvel
