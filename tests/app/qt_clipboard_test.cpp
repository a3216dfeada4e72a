// QtClipboard over the offscreen platform's clipboard, which works inside the process: the Latin-1
// mapping in both directions, what counts as text, and a dictionary's round trip through it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "dictionary.h"
#include "latin1_text.h"
#include "list_items.h"
#include "qt_clipboard.h"

namespace quorvel {
namespace {

// Qt owns this clipboard, and it exists only while a QGuiApplication does. Tests use it to play
// the other program, bypassing QtClipboard's own conversion.
QClipboard& SystemClipboard() {
    return *QGuiApplication::clipboard();
}

struct ReadCase {
    std::string name;
    std::string utf8;    // what another program put on the clipboard
    std::string latin1;  // what the program reads
};

using support::PrintTo;

class ReadsLatin1 : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsLatin1, FromAnotherProgramsText) {
    // fromStdString decodes UTF-8, so the text is held as UTF-16 and the read has to map it down
    // to Latin-1.
    SystemClipboard().setText(QString::fromStdString(GetParam().utf8));
    QtClipboard clipboard;
    EXPECT_TRUE(clipboard.HasText());
    EXPECT_EQ(clipboard.GetText(), GetParam().latin1);
}

// The printable ASCII characters, space to tilde.
std::string PrintableAscii() {
    std::string text;
    // The last increment takes c from 126 to 127, which still fits a signed char, so the loop
    // ends.
    for (char c = ' '; c <= '~'; ++c)
        text += c;
    return text;
}

// The literal is split after \xFC because a hex escape takes in every hex digit that follows, here
// the b and e of "ber". The NUL case passes its length, 5, since a plain literal would stop at
// "ab" before reaching the clipboard.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadsLatin1,
    ::testing::Values(ReadCase{"PrintableAscii", PrintableAscii(), PrintableAscii()},
                      ReadCase{"LineEnds", "a\r\nb\rc\nd\n\re\r\n", "a\r\nb\rc\nd\n\re\r\n"},
                      ReadCase{"Accented", "caf\u00e9 \u00c9T\u00c9 \u00fcber \u00df\u00ff",
                               "caf\xE9 \xC9T\xC9 \xFC"
                               "ber \xDF\xFF"},
                      ReadCase{"CombiningAccentJoinsItsLetter", "cafe\u0301", "caf\xE9"},
                      ReadCase{"EmojiIsOneQuestionMark", "a\U0001F600b\U0001F600\U0001F600",
                               "a?b??"},
                      ReadCase{"Chinese", "\u4e2d\u6587\r\n", "??\r\n"},
                      ReadCase{"EuroSignIsOutsideLatin1", "\u20ac5", "?5"},
                      ReadCase{"NulEndsTheText", std::string("ab\0cd", 5), "ab"}),
    support::ByCaseName());

// In the order high, low these two units are one emoji and give one question mark. Parted by a
// letter, or reversed, they form no pair and each gives its own.
TEST(ToLatin1, LoneSurrogateIsOneQuestionMark) {
    const QChar high(char16_t{0xD83D});
    const QChar low(char16_t{0xDE00});
    EXPECT_EQ(ToLatin1(QString(high) + QChar(u'x') + low), "?x?");
    EXPECT_EQ(ToLatin1(QString(low) + high), "??");
}

TEST(QtClipboard, EveryByteCrossesAsTheCharacterOfItsCodeAndBack) {
    std::string bytes;
    for (int b = 1; b < 256; ++b)  // NUL would end the text on the way back
        bytes += static_cast<char>(b);
    QtClipboard clipboard;
    clipboard.SetText(bytes);

    // Reading through Qt checks the outward mapping by itself; a round trip alone would miss two
    // errors that cancel out.
    const QString held = SystemClipboard().text();
    // Fatal on failure, since the loop below indexes up to 254.
    ASSERT_EQ(held.size(), 255);
    // Byte 1 sits at index 0, so byte 0xE9 is looked for at index 232 as U+00E9.
    for (int b = 1; b < 256; ++b)
        EXPECT_EQ(held[b - 1].unicode(), b);
    EXPECT_EQ(clipboard.GetText(), bytes);
}

TEST(QtClipboard, TextOnlyWhenTheClipboardOffersIt) {
    QtClipboard clipboard;
    SystemClipboard().clear();
    EXPECT_FALSE(clipboard.HasText());
    EXPECT_EQ(clipboard.GetText(), "");

    // The image replaces the clipboard's contents, so there is data to offer but no text.
    SystemClipboard().setImage(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_FALSE(clipboard.HasText());
    EXPECT_EQ(clipboard.GetText(), "");

    clipboard.SetText("");  // an empty dictionary still leaves text, the empty text
    EXPECT_TRUE(clipboard.HasText());
    EXPECT_EQ(clipboard.GetText(), "");
}

TEST(QtClipboard, DictionarySavedAndLoadedBackIsTheSame) {
    WordList dictionary;
    LoadBuiltInWords(dictionary, ProgramResources());
    QtClipboard clipboard;
    EXPECT_EQ(SaveDictionary(dictionary, clipboard), "Dictionary was saved into the clipboard");
    EXPECT_EQ(SystemClipboard().text().size(), 634837);

    WordList loaded;
    EXPECT_EQ(LoadDictionary(loaded, clipboard), "61507 words were entered");
    // Compared inside EXPECT_TRUE, so a failure reports a false condition without the lists'
    // contents.
    EXPECT_TRUE(support::ItemsOf(loaded) == support::ItemsOf(dictionary));
}

}  // namespace
}  // namespace quorvel
