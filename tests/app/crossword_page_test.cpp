// The Crossword page driven by keys and clicks as a user would: each device over a small
// dictionary written out here, the light's errors, the answers' commonness from the small language
// model of the core's tests, homophones from their small pronouncing dictionary, definitions,
// copying and saving, the anagrams' search overtaken by typing and by the window's close.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <string>

#include "case_names.h"
#include "crossword_page.h"
#include "light.h"
#include "match.h"
#include "window_fixture.h"

namespace {

using namespace quorvel;
using support::kAnagramPage;
using support::kCrosswordPage;
using support::kWordGamesPage;

// DIRTY ROOM makes DORMITORY; MY THRONE hides MYTH, LAG NAB BANG backwards; PLEATS alternates to
// PET; APPLE NUT TREE begins ANT, SAW PALE END ends WED; DOG STAR reverses to RATS GOD; RIGHT
// sounds like RITE, WRIGHT and WRITE in the small pronouncing dictionary.
constexpr const char* kWords =
    "ANT\nBANG\nDIRTY\nDOG\nDORMITORY\nGOD\nMYTH\nPET\nRATS\nRIGHT\nRITE\nROOM\nSTAR\nWED\n"
    "WRIGHT\nWRITE\n";

// The columns of the results.
constexpr int kAnswer = 0, kDevice = 1, kLevel = 2, kCommon = 3, kSource = 4;

class Crossword : public support::WindowFixture {
  protected:
    void SetUp() override {
        // Definitions, commonness and homophones from the small data of the core's tests, unless
        // a test says otherwise before the page is made.
        qputenv("WNSEARCHDIR", QUORVEL_WORDNET_FIXTURE);
        qputenv("QUORVEL_LANGUAGE_MODEL", QUORVEL_MODEL_FIXTURE "/small.arpa");
        qputenv("QUORVEL_CMUDICT_DIR", QUORVEL_CMUDICT_FIXTURE);
        WindowFixture::SetUp();
        ShowPage(kCrosswordPage);
    }

    // Replaces the dictionary through the clipboard, as the Word search page's button does.
    void LoadWords(const std::string& words) {
        clipboard_.HoldText(words);
        Get<QPushButton>("btnloaddic")->click();
    }

    // Types the light and the clue as a user would, and waits until the anagrams are all found.
    void Ask(const char* light, const char* clue) {
        Fill("lightEdit", QString::fromUtf8(light));
        Fill("clueEdit", QString::fromUtf8(clue));
        ASSERT_TRUE(WaitForSearchEnd());
    }
    bool WaitForSearchEnd() {
        return QTest::qWaitFor(
            [this] { return !Text("countLabel").startsWith(QLatin1String("Searching")); }, 20000);
    }

    QTreeView* View() { return Get<QTreeView>("resultsView"); }
    QAbstractItemModel* Model() { return View()->model(); }
    // Each device's row and its answers' column `column`: "Hidden (1): MYTH | Reversal (2): ...".
    QString Shown(int column = kAnswer) {
        QStringList groups;
        for (int row = 0; row < Model()->rowCount(); ++row) {
            const QModelIndex device = Model()->index(row, 0);
            QStringList answers;
            for (int answer = 0; answer < Model()->rowCount(device); ++answer)
                answers << Model()->index(answer, column, device).data().toString();
            groups << device.data().toString() + QStringLiteral(": ") +
                          answers.join(QLatin1Char(' '));
        }
        return groups.join(QStringLiteral(" | "));
    }
    // The index of answer `row` of the device in row `device`.
    QModelIndex Answer(int device, int row, int column = kAnswer) {
        return Model()->index(row, column, Model()->index(device, 0));
    }
};

TEST_F(Crossword, IsTheFourthPageMadeWhenFirstShown) {
    Open();
    auto* pages = Get<QTabWidget>("PageControl");
    EXPECT_EQ(pages->currentIndex(), kAnagramPage);
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(kCrosswordPage), QStringLiteral("Crossword"));
    EXPECT_EQ(form_->findChild<CrosswordPage*>(), nullptr);
    for (int page = 0; page < kCrosswordPage; ++page)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), kCrosswordPage);
    EXPECT_NE(form_->findChild<CrosswordPage*>(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Edit("lightEdit"));
}

// Each case: the light, the clue, what the page shows and its count.
struct AskCase {
    const char* name;
    const char* light;
    const char* clue;
    const char* shown;
    const char* count;
};

using support::PrintTo;

class CrosswordDevices : public Crossword, public ::testing::WithParamInterface<AskCase> {};

TEST_P(CrosswordDevices, ShowWhatTheCoreFindsUnderEachDevice) {
    LoadWords(kWords);
    // The model's contract held through every change the typing makes.
    QAbstractItemModelTester tester(Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const AskCase& c = GetParam();
    Ask(c.light, c.clue);
    EXPECT_EQ(Shown(), QLatin1String(c.shown));
    EXPECT_EQ(Text("countLabel"), QLatin1String(c.count));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, CrosswordDevices,
    ::testing::Values(
        AskCase{"AnagramOfARunIntoSquares", "?????????", "surprisingly dirty room",
                "Anagram (1): DORMITORY", "1 answer"},
        AskCase{"AnagramIntoAnEnumeration", "(9)", "Surprisingly, dirty room!",
                "Anagram (1): DORMITORY", "1 answer"},
        AskCase{"AnagramIntoCheckingLetters", "D?????A??", "surprisingly dirty room", "",
                "0 answers"},
        AskCase{"Hidden", "", "my throne", "Hidden (1): MYTH", "1 answer"},
        AskCase{"HiddenIntoTooLongALight", "5", "my throne", "", "0 answers"},
        AskCase{"HiddenReversed", "", "lag nab", "Hidden reversed (1): BANG", "1 answer"},
        AskCase{"AlternateLetters", "", "pleats", "Alternate letters (1): PET", "1 answer"},
        AskCase{"FirstLetters", "", "apple nut tree", "First letters (1): ANT", "1 answer"},
        AskCase{"LastLetters", "", "saw pale end", "Last letters (1): WED", "1 answer"},
        AskCase{"DevicesInTheirOrderEachInWordOrder", "(4,3)", "dog star",
                "Anagram (4): RATS DOG RATS GOD STAR DOG STAR GOD | Reversal (1): RATS GOD",
                "5 answers"},
        AskCase{"SoundsLike", "", "right", "Sounds like (3): RITE WRIGHT WRITE", "3 answers"},
        AskCase{"NoClueNothing", "(4,3)", "", "", ""}),
    support::ByCaseName());

// A light that cannot be read says why, as the core says it, and shows nothing; mended, it runs.
TEST_F(Crossword, AMalformedLightSaysWhereAndTheMendedOneRuns) {
    LoadWords(kWords);
    for (const char* light : {"(4,", "[AB", "4-", "(0)", "??*"}) {
        std::string why;
        try {
            Light::Parse(light);
        } catch (const PatternError& e) {
            why = e.what();
        }
        ASSERT_FALSE(why.empty()) << light;
        Ask(light, "dog star");
        EXPECT_EQ(Text("countLabel"), QStringLiteral("Light: ") + QString::fromStdString(why));
        EXPECT_EQ(Model()->rowCount(), 0) << light;
    }
    Fill("lightEdit", QStringLiteral("(4,3)"));
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Text("countLabel"), QStringLiteral("5 answers"));
}

// Over the built-in list, whose words carry their levels, and the small model, which holds SPOT
// and STOP (10^-3.5 of running text: 316 a million) and none of OPTS, POST and TOPS. The column
// is empty until the model is read, beside the window.
TEST_F(Crossword, EachAnswerShowsItsLevelAndHowCommonItsRarestWordIs) {
    Ask("", "pots");
    ASSERT_EQ(Shown(),
              QStringLiteral("Anagram (5): OPTS POST SPOT STOP TOPS | Reversal (1): STOP"));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return !Answer(0, 2, kCommon).data().isNull() &&
                   !Answer(0, 2, kCommon).data().toString().isEmpty();
        },
        20000));
    EXPECT_EQ(Shown(kCommon), QStringLiteral("Anagram (5):   316 316  | Reversal (1): 316"));
    EXPECT_EQ(Shown(kDevice), QStringLiteral("Anagram (5): Anagram Anagram Anagram Anagram "
                                             "Anagram | Reversal (1): Reversal"));
    EXPECT_EQ(Shown(kSource), QStringLiteral("Anagram (5): POTS POTS POTS POTS POTS | "
                                             "Reversal (1): POTS"));
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(QStringList({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("35"),
                                 QStringLiteral("40"), QStringLiteral("50")})
                        .contains(Answer(0, row, kLevel).data().toString()))
            << row;

    // A header sorts each device's answers and leaves the devices in their order: the commonest
    // first, those the model lacks after them in word order.
    QTest::mouseClick(View()->header()->viewport(), Qt::LeftButton, {},
                      QPoint(View()->header()->sectionViewportPosition(kCommon) + 5, 5));
    EXPECT_EQ(Shown(),
              QStringLiteral("Anagram (5): SPOT STOP OPTS POST TOPS | Reversal (1): STOP"));
    // A new answer takes its commonness at once, the model being read.
    Fill("clueEdit", QStringLiteral("stop"));
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Answer(1, 0).data().toString(), QStringLiteral("POTS"));
    EXPECT_EQ(Answer(0, 0, kCommon).data().toString(), QStringLiteral("316"));
}

// The window reads the model once for both pages: read for the word games page, it tells this
// page's answers how common they are as they are found, with no read of its own to wait for.
TEST_F(Crossword, TakesTheModelTheWordGamesPageRead) {
    ShowPage(kWordGamesPage);
    Fill("poolEdit", QStringLiteral("stop"));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            QAbstractItemModel* words = Get<QTableView>("resultsView")->model();
            for (int row = 0; row < words->rowCount(); ++row)
                for (int column = 0; column < words->columnCount(); ++column)
                    if (words->index(row, column).data().toString() == QStringLiteral("316"))
                        return true;
            return false;
        },
        20000));
    ShowPage(kCrosswordPage);
    Fill("clueEdit", QStringLiteral("pots"));  // no event is handled between the keys and this
    const QModelIndex reversal = Model()
                                     ->match(Model()->index(0, 0), Qt::DisplayRole,
                                             QStringLiteral("Reversal"), 1, Qt::MatchStartsWith)
                                     .value(0);
    ASSERT_TRUE(reversal.isValid()) << Shown().toStdString();
    EXPECT_EQ(Model()->index(0, kAnswer, reversal).data().toString(), QStringLiteral("STOP"));
    EXPECT_EQ(Model()->index(0, kCommon, reversal).data().toString(), QStringLiteral("316"));
}

// The chosen answer's words are defined from WordNet, and stay defined while the answer stays.
TEST_F(Crossword, TheChosenAnswerIsDefinedAndStaysWhileItIsFound) {
    LoadWords(kWords);
    Ask("", "god");
    ASSERT_EQ(Shown(), QStringLiteral("Anagram (1): DOG | Reversal (1): DOG"));
    View()->setFocus();  // the first row current: the device's; its answer is the next
    QTest::keyClick(View(), Qt::Key_Down);
    ASSERT_EQ(View()->currentIndex(), Answer(0, 0));
    auto* definition = Get<QTextBrowser>("definitionView");
    EXPECT_TRUE(definition->toPlainText().contains(QLatin1String("domesticated by man")))
        << definition->toPlainText().toStdString();
    Fill("lightEdit", QStringLiteral("???"));  // the anagram comes again, from the worker
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(View()->currentIndex(), Answer(0, 0));
    EXPECT_TRUE(definition->toPlainText().contains(QLatin1String("domesticated by man")));
    Fill("lightEdit", QStringLiteral("????"));
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_TRUE(definition->toPlainText().isEmpty());
}

// Ctrl+A and Ctrl+C copy the chosen answers, a device's row standing for its answers; Save writes
// them all, as UTF-8.
TEST_F(Crossword, CopiesTheChosenAnswersAndSavesThemAll) {
    LoadWords(kWords);
    Ask("(4,3)", "dog star");
    const QString reversal = QStringLiteral("RATS GOD\tReversal\t20\t\tDOG STAR\n");
    View()->setFocus();
    View()->setCurrentIndex(Answer(1, 0));
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QString::fromStdString(clipboard_.Held().value_or(std::string())), reversal);
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    const QString all = QStringLiteral(
                            "RATS DOG\tAnagram\t20\t\tDOG STAR\n"
                            "RATS GOD\tAnagram\t20\t\tDOG STAR\n"
                            "STAR DOG\tAnagram\t20\t\tDOG STAR\n"
                            "STAR GOD\tAnagram\t20\t\tDOG STAR\n") +
                        reversal;
    EXPECT_EQ(QString::fromStdString(clipboard_.Held().value_or(std::string())), all);

    const QTemporaryDir folder;
    dialogs_.fileToSave = folder.filePath(QStringLiteral("answers.txt"));
    QTest::keyClick(View(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs_.fileQuestions.isEmpty(); }));
    QFile saved(dialogs_.fileToSave);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), all);
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

// The keyboard reaches everything: Alt with the underlined letters, and Tab in order.
TEST_F(Crossword, TheKeyboardReachesEveryControlInOrder) {
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Edit("clueEdit"));
    QTest::keyClick(form_.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Edit("lightEdit"));
    QStringList order;
    for (int stop = 0; stop < 5; ++stop) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(QLatin1Char(' ')),
              QStringLiteral("lightEdit clueEdit saveButton resultsView definitionView"));
    for (const char* name :
         {"lightEdit", "clueEdit", "saveButton", "resultsView", "definitionView", "countLabel"}) {
        const auto* control = Get<QWidget>(name);
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
        EXPECT_FALSE(control->toolTip().isEmpty()) << name;
    }
}

// Without the pronouncing dictionary the page says so, and every other device still answers.
TEST_F(Crossword, WithoutThePronouncingDictionaryTheOtherDevicesAnswer) {
    const QTemporaryDir empty;
    qputenv("QUORVEL_CMUDICT_DIR", empty.path().toLocal8Bit());
    Open();
    ShowPage(kCrosswordPage);
    LoadWords(kWords);
    Ask("", "right dog");
    EXPECT_EQ(Shown(), QStringLiteral("Anagram (1): GOD | Reversal (1): GOD"));
    EXPECT_TRUE(Get<QLabel>("noteLabel")->isVisibleTo(form_.get()));
    EXPECT_TRUE(Text("noteLabel").startsWith(QLatin1String("Sounds like: homophones need")))
        << Text("noteLabel").toStdString();
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

// A new dictionary reruns the page over its words.
TEST_F(Crossword, ANewWordListIsSearchedAtOnce) {
    Ask("(4,3)", "dog star");
    ASSERT_TRUE(Shown().contains(QLatin1String("Reversal (1): RATS GOD")));
    LoadWords("DOG\nGOD\nSTAR\n");
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Shown(), QStringLiteral("Anagram (2): STAR DOG STAR GOD"));
}

// Some 600,000 anagrams of fifteen letters into five words of three, over the built-in list: the
// search goes on beside the window, the next keystroke stops it, and what the page ends with is the
// new search's alone.
constexpr const char* kLongClue = "painters stormed";
constexpr const char* kFiveWords = "(3,3,3,3,3)";

TEST_F(Crossword, AnAnagramSearchIsOvertakenByTyping) {
    Fill("lightEdit", QString::fromLatin1(kFiveWords));
    Fill("clueEdit", QString::fromLatin1(kLongClue));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Model()->rowCount() > 0; }, 20000));
    EXPECT_TRUE(Text("countLabel").startsWith(QLatin1String("Searching anagrams... ")));
    Fill("lightEdit", QStringLiteral("(4,3)"));
    Fill("clueEdit", QStringLiteral("dog star"));
    ASSERT_TRUE(WaitForSearchEnd());
    const QString overtaken = Shown(), count = Text("countLabel");
    EXPECT_TRUE(overtaken.endsWith(QLatin1String(" | Reversal (1): RATS GOD")))
        << overtaken.toStdString();
    // The same search alone, from an empty clue, shows the same.
    Fill("clueEdit", QString());
    Type(Edit("clueEdit"), QStringLiteral("dog star"));
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Shown(), overtaken);
    EXPECT_EQ(Text("countLabel"), count);
}

// The window closed while the search runs: the page's worker stops before the words it reads go
// (run under ThreadSanitizer too).
TEST_F(Crossword, TheWindowClosesDuringAnAnagramSearch) {
    Fill("lightEdit", QString::fromLatin1(kFiveWords));
    Fill("clueEdit", QString::fromLatin1(kLongClue));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Model()->rowCount() > 0; }, 20000));
    ASSERT_TRUE(Text("countLabel").startsWith(QLatin1String("Searching")));
    form_.reset();
    QApplication::processEvents();  // whatever the worker posted last finds no page
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

// Laid out by layouts, the page keeps every control whole down to the window's smallest size,
// with answers and a note shown (ctest runs this at the scale factors users set most too).
TEST_F(Crossword, MadeSmallKeepsEveryControlWhole) {
    const QTemporaryDir empty;
    qputenv("QUORVEL_CMUDICT_DIR", empty.path().toLocal8Bit());
    Open();
    ShowPage(kCrosswordPage);
    LoadWords(kWords);
    Ask("(4,3)", "dog star");
    form_->resize(100, 100);
    QApplication::processEvents();
    auto* page = Get<QWidget>("crosswordPage");
    ASSERT_TRUE(Get<QLabel>("noteLabel")->isVisibleTo(page));
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(page) || control->objectName().isEmpty()) continue;
        const QRect r(control->mapTo(page, QPoint()), control->size());
        EXPECT_TRUE(page->rect().contains(r)) << control->objectName().toStdString();
        EXPECT_GE(control->width(), control->minimumSizeHint().width())
            << control->objectName().toStdString();
        EXPECT_GE(control->height(), control->minimumSizeHint().height())
            << control->objectName().toStdString();
    }
}

}  // namespace
