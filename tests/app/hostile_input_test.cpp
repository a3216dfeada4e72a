// Hostile input through the window's real paths: clipboard texts that no word list would hold,
// loaded through Qt's clipboard and the load button, and fields filled to their limits with
// characters that match nothing. Each must either work or give a clear message; none may crash or
// leave the dictionary half replaced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <random>

#include "case_names.h"
#include "dictionary.h"
#include "line_splits.h"
#include "list_items.h"
#include "qt_clipboard.h"
#include "window_fixture.h"

namespace {

using namespace quorvel;
using support::Items;
using support::ItemsOf;
using support::kAnagramPage;
using support::kWordSearchPage;

// The window over Qt's own clipboard, which another program fills.
class HostileInput : public support::WindowFixture {
  protected:
    Clipboard& WindowClipboard() override { return qtClipboard_; }

    // Puts `text` on the clipboard as another program would, and presses the load button.
    void LoadFromClipboard(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        ShowPage(kWordSearchPage);
        Click("btnloaddic");
    }

    // The dictionary the load must give: the lines up to the first NUL, upper-cased, sorted.
    static Items Expected(const std::string& latin1) {
        WordList model;
        ReplaceWords(model, latin1);
        return ItemsOf(model);
    }

    void ExpectLoaded(const Items& expected) {
        ASSERT_TRUE(dialogs_.errors.isEmpty())
            << dialogs_.errors.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(dialogs_.messages.size(), 1);
        EXPECT_EQ(dialogs_.messages[0],
                  QStringLiteral("%1 words were entered").arg(expected.size()));
        EXPECT_EQ(ItemsOf(Dictionary()), expected);
        EXPECT_TRUE(Dictionary().Sorted());
        // The window goes on working over whatever was loaded.
        ShowPage(kAnagramPage);
        Fill("Edit1", QStringLiteral("tea"));
        EXPECT_TRUE(Text("Label1").startsWith(QLatin1String("Total= ")));
    }

    QtClipboard qtClipboard_;
};

// Qt's clipboard and the load button split a text as every other load does
// (support/line_splits.h).
class HostileInputLines : public HostileInput,
                          public ::testing::WithParamInterface<support::LineSplitCase> {};

TEST_P(HostileInputLines, SplitThroughQtsClipboard) {
    const std::string& text = GetParam().text;
    LoadFromClipboard(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    ExpectLoaded(GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(LineBreaks, HostileInputLines,
                         ::testing::ValuesIn(support::LineSplitCases()), support::ByCaseName());

TEST_F(HostileInput, OneLineOfTenMegabytes) {
    const std::string line(10'000'000, 'w');
    LoadFromClipboard(QString::fromLatin1(line));
    ExpectLoaded({std::string(10'000'000, 'W')});
    // The word search compares it by its first 255 characters.
    ShowPage(kWordSearchPage);
    Fill("Edit3", QStringLiteral("ww"));
    Click("Button5");
    EXPECT_EQ(Text("Label3"), QStringLiteral("Total=1"));
}

TEST_F(HostileInput, NothingButLineBreaks) {
    std::string breaks;
    for (int i = 0; i < 200'000; ++i)
        breaks += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
    LoadFromClipboard(QString::fromLatin1(breaks));
    ExpectLoaded(Expected(breaks));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 22"));  // empty items are never listed
}

TEST_F(HostileInput, RandomBytesWithNuls) {
    std::mt19937 random(1215);
    for (int round = 0; round < 5; ++round) {
        dialogs_.messages.clear();
        std::string bytes(100'000, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() % 256);
        bytes[bytes.size() / 2] = '\0';  // at least one NUL, half way
        LoadFromClipboard(QString::fromLatin1(bytes));
        ExpectLoaded(Expected(bytes.substr(0, bytes.find('\0'))));
    }
}

TEST_F(HostileInput, CharactersOutsideLatin1AndRightToLeftText) {
    const QString text = QStringLiteral(
        "\u4e2d\u6587\n"              // Chinese
        "\U0001F600 smile\n"          // an emoji: one character, so one "?"
        "cafe\u0301\n"                // e and a combining acute: composed to one Latin-1 letter
        "x\u0301\n"                   // a mark with no Latin-1 letter to compose with
        "\u05e9\u05dc\u05d5\u05dd\n"  // Hebrew
        "\u0645\u0631\u062d\u0628\u0627\n"  // Arabic
        "\u202eevil\u202c\n");              // right-to-left override around Latin letters
    LoadFromClipboard(text);
    ExpectLoaded(Expected("??\n? smile\ncaf\xE9\nx?\n????\n?????\n?evil?\n"));
}

TEST_F(HostileInput, FieldsFullOfCharactersThatMatchNothing) {
    Fill("Edit1", QString(20, QLatin1Char('e')));
    EXPECT_EQ(Get<QLineEdit>("Edit1")->text(), QString(20, QLatin1Char('E')));
    EXPECT_EQ(Text("Label2"), QStringLiteral("20"));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 22"));

    ShowPage(kWordSearchPage);
    for (const QChar c : {QLatin1Char('?'), QLatin1Char('\'')}) {
        Fill("Edit2", QString(30, c));
        EXPECT_EQ(Text("Label4"), QStringLiteral("30"));
        Click("Button4");
        EXPECT_EQ(Text("Label3"), QStringLiteral("Total=0"));
    }
    Fill("Edit3", QString(30, QLatin1Char('\'')));
    for (const char* option : {"rgoption0", "rgoption1", "rgoption2"}) {
        QTest::mouseClick(Get<QRadioButton>(option), Qt::LeftButton);
        Click("Button5");
        EXPECT_EQ(Text("Label3"), QStringLiteral("Total=0")) << option;
    }
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

}  // namespace
