// The word games page driven by keys and clicks as a user would: each mode and condition over a
// small dictionary written out here, the blanks drawn apart, sorting, copying, saving, the cap on
// the rows shown, a phrase search cancelled by typing, answers ranked by the small language model
// of the core's tests (how common a word is, phrases best first), and the word list chooser.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "numbers.h"
#include "window_fixture.h"
#include "word_games_page.h"

namespace {

using namespace quorvel;
using support::kAnagramPage;
using support::kWordGamesPage;

// CATS and SCAT hook CAT; O'CLOCK and LOT make a phrase; TEA has three anagrams.
constexpr const char* kWords =
    "ACT\nAT\nATE\nCAT\nCATS\nEAT\nETA\nLOT\nO'CLOCK\nQUIZ\nSCAT\nTEA\nZAX\n";

// The small language model of the core's tests: OLD, WEST, ACTION, DOTS, SPOT, STOP ... and
// OLD WEST ACTION as likely words in a row.
const QString kSmallModel = QStringLiteral(QUORVEL_MODEL_FIXTURE "/small.arpa");
// Words that the small model holds and words that it lacks. TWOCOLDSTEAIN makes three phrases of
// them; OPTSLIDEN spells eight words.
constexpr const char* kRankedWords =
    "ACTION\nCOLD\nDOTS\nIS\nIT\nLISTEN\nOLD\nPOTS\nSILENT\nSPOT\nSTOP\nTEA\nTINSEL\nTONE\n"
    "TOWN\nWAS\nWEST\n";

class WordGames : public support::WindowFixture {
  protected:
    void SetUp() override {
        // The definitions come from the small WordNet database of the core's tests, the ranking
        // from their small model, and no setting from the user's own.
        qputenv("WNSEARCHDIR", QUORVEL_WORDNET_FIXTURE);
        qputenv("QUORVEL_LANGUAGE_MODEL", kSmallModel.toLocal8Bit());
        ASSERT_TRUE(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        WindowFixture::SetUp();
        ShowPage(kWordGamesPage);
    }

    // Names the model the page ranks any list with, as a user does in the settings file.
    void NameModel(const QString& file) {
        QSettings(QStringLiteral("quorvel"), QStringLiteral("quorvel"))
            .setValue(QStringLiteral("languageModel"), file);
    }

    // Replaces the dictionary through the clipboard, as the Word search page's button does.
    void LoadWords(const std::string& words) {
        clipboard_.HoldText(words);
        Get<QPushButton>("btnloaddic")->click();
    }

    QTableView* View() { return Get<QTableView>("resultsView"); }
    QAbstractItemModel* Model() { return View()->model(); }
    // The first column's texts, one a row.
    QStringList Rows() {
        QStringList rows;
        for (int row = 0; row < Model()->rowCount(); ++row)
            rows << Model()->index(row, 0).data().toString();
        return rows;
    }
    void ClickHeader(int column) {
        QHeaderView* header = View()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    // The words shown, in order, one blank between them.
    QString Shown() {
        QStringList words;
        for (int row = 0; row < Model()->rowCount(); ++row)
            words << Model()->index(row, 0).data().toString();
        return words.join(QLatin1Char(' '));
    }
    QString Column(int column) {
        QStringList cells;
        for (int row = 0; row < Model()->rowCount(); ++row)
            cells << Model()->index(row, column).data().toString();
        return cells.join(QLatin1Char(' '));
    }
    void Choose(const char* mode) { QTest::mouseClick(Get<QRadioButton>(mode), Qt::LeftButton); }
    // Sets a spin box by keyboard: all its text selected, the number typed over it.
    void Spin(const char* name, int value) {
        auto* spin = Get<QSpinBox>(name);
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(value));
    }
    bool WaitForSearchEnd() {
        return QTest::qWaitFor(
            [this] { return !Text("countLabel").startsWith(QLatin1String("Searching")); }, 20000);
    }
    // Until the model is read and the list's words looked up: a word it holds shows how common.
    bool WaitForModel() {
        Choose("wordsMode");
        Fill("poolEdit", QStringLiteral("old"));
        return QTest::qWaitFor([this] { return !Column(kCommon).trimmed().isEmpty(); }, 20000);
    }

    static constexpr int kCommon = 4;  // Common in Words mode, Rating in Phrases mode
    QTemporaryDir settings_;
};

// The page's numbers read as the locale groups them.
TEST(FoundCount, GroupsThousandsAsTheLocaleDoesAndSaysWhenOnlyTheFirstAreShown) {
    EXPECT_EQ(Grouped(0), QStringLiteral("0"));
    EXPECT_EQ(Grouped(999), QStringLiteral("999"));
    EXPECT_EQ(Grouped(61507), QStringLiteral("61,507"));
    EXPECT_EQ(Grouped(1234567), QStringLiteral("1,234,567"));
    EXPECT_EQ(FoundCount(0, 0, "word"), QStringLiteral("0 words"));
    EXPECT_EQ(FoundCount(1, 1, "word"), QStringLiteral("1 word"));
    EXPECT_EQ(FoundCount(12, 12, "phrase"), QStringLiteral("12 phrases"));
    EXPECT_EQ(FoundCount(123456, 100000, "word"), QStringLiteral("first 100,000 of 123,456 words"));
    const QLocale english;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Grouped(346205), QStringLiteral("346.205"));
    QLocale::setDefault(english);
}

TEST_F(WordGames, IsTheThirdPageAndTheWindowStillOpensOnTheFirst) {
    Open();
    auto* pages = Get<QTabWidget>("PageControl");
    EXPECT_EQ(pages->currentIndex(), kAnagramPage);
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(kWordGamesPage), QStringLiteral("Word games"));
    QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), kWordGamesPage);
    EXPECT_EQ(QApplication::focusWidget(), Edit("poolEdit"));
}

// Laid out by layouts, the page keeps every control whole down to the window's smallest size, in
// every mode (ctest runs this at the scale factors users set most too).
TEST_F(WordGames, MadeSmallKeepsEveryControlWhole) {
    form_->resize(100, 100);
    QApplication::processEvents();
    auto* page = Get<QWidget>("wordGamesPage");
    for (const char* mode : {"wordsMode", "phrasesMode", "hooksMode", "patternMode"}) {
        Choose(mode);
        QApplication::processEvents();
        for (const QWidget* control : page->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(page) || control->objectName().isEmpty()) continue;
            const QRect r(control->mapTo(page, QPoint()), control->size());
            EXPECT_TRUE(page->rect().contains(r))
                << mode << ' ' << control->objectName().toStdString();
            EXPECT_GE(control->width(), control->minimumSizeHint().width())
                << mode << ' ' << control->objectName().toStdString();
        }
    }
}

TEST_F(WordGames, TheLettersAreLettersAndBlanksInUpperCaseUpTo25) {
    Type(Edit("poolEdit"), QStringLiteral("ab?1 *c-"));
    QTest::sendKeyEvent(QTest::Click, Edit("poolEdit"), Qt::Key_Eacute, QStringLiteral("\u00e9"),
                        Qt::NoModifier);
    EXPECT_EQ(Edit("poolEdit")->text(), QStringLiteral("AB?C\u00c9"));
    Fill("poolEdit", QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(Edit("poolEdit")->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
}

// A condition set: a field and what is typed into it, a spin box and its number, or a check box
// and "x" to check it.
struct Setting {
    const char* control;
    const char* value;
};

// Each case: the mode, the letters, the conditions, the words shown and the count.
struct SearchCase {
    const char* name;
    const char* mode;
    const char* letters;
    std::vector<Setting> conditions;
    const char* shown;
    const char* count;
};

using support::PrintTo;

class WordGamesSearch : public WordGames, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(WordGamesSearch, ShowsWhatTheCoreFinds) {
    LoadWords(kWords);
    const SearchCase& c = GetParam();
    Choose(c.mode);
    Fill("poolEdit", QLatin1String(c.letters));
    for (const Setting& set : c.conditions) {
        const std::string_view control = set.control;
        if (control.ends_with("Spin")) {
            Spin(set.control, std::stoi(set.value));
        } else if (control.ends_with("Box")) {
            Get<QCheckBox>(set.control)->setFocus();
            QTest::keyClick(Get<QCheckBox>(set.control), Qt::Key_Space);
        } else {
            Fill(set.control, QLatin1String(set.value));
        }
    }
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Shown(), QLatin1String(c.shown));
    EXPECT_EQ(Text("countLabel"), QLatin1String(c.count));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WordGamesSearch,
    ::testing::Values(
        SearchCase{"Words", "wordsMode", "tea", {}, "ATE EAT ETA TEA AT", "5 words"},
        SearchCase{"WordsWithABlank", "wordsMode", "te?", {}, "aTE EaT ETa TEa aT", "5 words"},
        SearchCase{"WordsUsingAllLetters",
                   "wordsMode",
                   "tea",
                   {{"useAllBox", "x"}},
                   "ATE EAT ETA TEA",
                   "4 words"},
        SearchCase{"WordsThatContain",
                   "wordsMode",
                   "tacs",
                   {{"mustContainEdit", "s"}},
                   "CATS SCAT",
                   "2 words"},
        SearchCase{"WordsFromALength",
                   "wordsMode",
                   "tacs",
                   {{"minLengthSpin", "4"}},
                   "CATS SCAT",
                   "2 words"},
        SearchCase{"WordsToALength", "wordsMode", "tea", {{"maxLengthSpin", "2"}}, "AT", "1 word"},
        SearchCase{
            "WordsOnCheckingLetters", "wordsMode", "ea", {{"patternEdit", "t??"}}, "TEA", "1 word"},
        SearchCase{"NoLettersNothing", "wordsMode", "", {}, "", ""},
        SearchCase{"Phrases", "phrasesMode", "clock lot o", {}, "LOT O'CLOCK", "1 phrase"},
        SearchCase{"PhrasesOfOneWordAtMost",
                   "phrasesMode",
                   "clocklotoo",
                   {{"maxWordsSpin", "1"}},
                   "",
                   "0 phrases"},
        SearchCase{"PhrasesThatContainAWord",
                   "phrasesMode",
                   "teacat",
                   {{"phraseWordsEdit", "cat"}},
                   "ATE CAT CAT EAT CAT ETA CAT TEA",
                   "4 phrases"},
        SearchCase{"PhrasesOfLongerWords",
                   "phrasesMode",
                   "teacat",
                   {{"shortestWordSpin", "4"}},
                   "",
                   "0 phrases"},
        SearchCase{"Pattern",
                   "patternMode",
                   "",
                   {{"patternEdit", "*at*"}},
                   "CATS SCAT ATE CAT EAT AT",
                   "6 words"},
        SearchCase{"PatternFromALength",
                   "patternMode",
                   "",
                   {{"patternEdit", "*at*"}, {"minLengthSpin", "4"}},
                   "CATS SCAT",
                   "2 words"},
        SearchCase{"PatternToALength",
                   "patternMode",
                   "",
                   {{"patternEdit", "#@?"}, {"maxLengthSpin", "2"}},
                   "",
                   "0 words"},
        SearchCase{"PatternOfTheLanguage",
                   "patternMode",
                   "",
                   {{"patternEdit", "[^c]@#"}},
                   "EAT LOT ZAX",
                   "3 words"},
        SearchCase{"Hooks", "hooksMode", "cat", {}, "CATS SCAT", "2 hooks"},
        SearchCase{"HooksOnBothSides", "hooksMode", "at", {}, "ATE CAT EAT", "3 hooks"}),
    support::ByCaseName());

// Over the built-in list, whose words carry their levels: each choice of "Words:" shows the rows
// of "All" whose level is that one or below, in every mode.
TEST_F(WordGames, TheWordsKeptAreThoseOfTheLevelOrBelow) {
    ASSERT_TRUE(WaitForModel());  // the phrases ranked by the model alone
    auto* levels = Get<QComboBox>("levelBox");
    struct Mode {
        const char* mode;
        const char* field;
        const char* text;
    };
    for (const Mode& m :
         {Mode{"wordsMode", "poolEdit", "retains?"}, Mode{"phrasesMode", "poolEdit", "stonewall"},
          Mode{"hooksMode", "poolEdit", "ate"}, Mode{"patternMode", "patternEdit", "c*t*n"}}) {
        SCOPED_TRACE(m.mode);
        Choose(m.mode);
        levels->setFocus();
        QTest::keyClick(levels, Qt::Key_Home);
        Fill(m.field, QLatin1String(m.text));
        ASSERT_TRUE(WaitForSearchEnd());
        QStringList all;
        for (int row = 0; row < Model()->rowCount(); ++row)
            all << Model()->index(row, 0).data().toString() + QLatin1Char(' ') +
                       Model()->index(row, 3).data().toString();
        ASSERT_FALSE(all.isEmpty());
        for (const int level : {35, 20, 10}) {
            levels->setFocus();
            QTest::keyClick(levels, Qt::Key_Down);
            ASSERT_TRUE(WaitForSearchEnd());
            QStringList kept;
            for (const QString& row : all) {
                const QString rowLevel = row.section(QLatin1Char(' '), -1);
                if (rowLevel != QLatin1String("-") && rowLevel.toInt() <= level) kept << row;
            }
            QStringList shown;
            for (int row = 0; row < Model()->rowCount(); ++row)
                shown << Model()->index(row, 0).data().toString() + QLatin1Char(' ') +
                             Model()->index(row, 3).data().toString();
            EXPECT_EQ(shown, kept) << level;
            EXPECT_LT(shown.size(), all.size()) << level;
        }
    }
}

TEST_F(WordGames, EachModeShowsOnlyItsConditions) {
    struct Shows {
        const char* mode;
        std::vector<const char*> shown;
    };
    const std::vector<const char*> all = {"patternEdit",   "mustContainEdit", "phraseWordsEdit",
                                          "minLengthSpin", "maxWordsSpin",    "shortestWordSpin",
                                          "useAllBox",     "levelBox",        "wordListBox"};
    for (const Shows& s :
         {Shows{"wordsMode",
                {"patternEdit", "mustContainEdit", "minLengthSpin", "useAllBox", "levelBox",
                 "wordListBox"}},
          Shows{"phrasesMode",
                {"phraseWordsEdit", "maxWordsSpin", "shortestWordSpin", "levelBox", "wordListBox"}},
          Shows{"hooksMode", {"levelBox", "wordListBox"}},
          Shows{"patternMode", {"patternEdit", "minLengthSpin", "levelBox", "wordListBox"}}}) {
        Choose(s.mode);
        for (const char* name : all) {
            const bool expected = std::find_if(s.shown.begin(), s.shown.end(), [&](const char* n) {
                                      return std::string_view(n) == name;
                                  }) != s.shown.end();
            EXPECT_EQ(Get<QWidget>(name)->isVisible(), expected) << s.mode << ' ' << name;
        }
    }
}

TEST_F(WordGames, TheModesAndConditionsAnswerTheirKeys) {
    struct Key {
        Qt::Key key;
        const char* reaches;
    };
    for (const Key& k :
         {Key{Qt::Key_H, "phrasesMode"}, Key{Qt::Key_M, "maxWordsSpin"},
          Key{Qt::Key_K, "hooksMode"}, Key{Qt::Key_N, "patternMode"}, Key{Qt::Key_P, "patternEdit"},
          Key{Qt::Key_W, "wordsMode"}, Key{Qt::Key_C, "mustContainEdit"},
          Key{Qt::Key_R, "minLengthSpin"}, Key{Qt::Key_T, "maxLengthSpin"},
          Key{Qt::Key_A, "useAllBox"}, Key{Qt::Key_O, "levelBox"}, Key{Qt::Key_I, "wordListBox"},
          Key{Qt::Key_L, "poolEdit"}}) {
        QTest::keyClick(QApplication::focusWidget(), k.key, Qt::AltModifier);
        // A mnemonic clicks a button as a short animation, then the button is checked.
        if (auto* radio = qobject_cast<QRadioButton*>(Get<QWidget>(k.reaches))) {
            EXPECT_TRUE(QTest::qWaitFor([radio] { return radio->isChecked(); })) << k.reaches;
        }
        QWidget* focus = QApplication::focusWidget();
        // A spin box's focus is on its line edit.
        while (focus && focus->parentWidget() != nullptr &&
               focus->objectName().startsWith(QLatin1String("qt_")))
            focus = focus->parentWidget();
        EXPECT_EQ(focus, Get<QWidget>(k.reaches))
            << k.reaches << " not " << (focus ? focus->objectName().toStdString() : "none");
    }
    EXPECT_TRUE(Get<QRadioButton>("wordsMode")->isChecked());
}

TEST_F(WordGames, EveryControlHasANameATipAndTheTabKeyReachesIt) {
    const char* order[] = {"poolEdit",      "wordsMode",     "patternEdit", "mustContainEdit",
                           "minLengthSpin", "maxLengthSpin", "wordListBox", "levelBox",
                           "useAllBox",     "saveButton",    "resultsView"};
    Edit("poolEdit")->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        while (focus && focus->objectName().startsWith(QLatin1String("qt_")))
            focus = focus->parentWidget();
        EXPECT_EQ(focus, Get<QWidget>(order[i])) << order[i];
    }
    for (QWidget* w : Get<QWidget>("wordGamesPage")->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
}

// The letters that blanks stand for are lower case in the text and drawn in a colour of their own.
TEST_F(WordGames, BlanksAreShownApart) {
    LoadWords(kWords);
    auto reddish = [this] {
        const QImage image = View()->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++count;
            }
        }
        return count;
    };
    Type(Edit("poolEdit"), QStringLiteral("tea"));
    EXPECT_EQ(reddish(), 0);
    Fill("poolEdit", QStringLiteral("te?"));
    EXPECT_EQ(Shown(), QStringLiteral("aTE EaT ETa TEa aT"));
    EXPECT_GT(reddish(), 10);
}

TEST_F(WordGames, EachColumnSortsBothWays) {
    LoadWords("ACT\nAT\nCAT\nCATS\nSCAT\nZAX\n");
    QHeaderView* header = View()->horizontalHeader();
    auto clickHeader = [&](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    Type(Edit("poolEdit"), QStringLiteral("tcsz?x"));
    EXPECT_EQ(Shown(), QStringLiteral("CaTS SCaT aCT CaT ZaX aT"));  // longest first
    clickHeader(0);                                                  // by word, from A
    EXPECT_EQ(Shown(), QStringLiteral("aCT aT CaT CaTS SCaT ZaX"));
    clickHeader(0);
    EXPECT_EQ(Shown(), QStringLiteral("ZaX SCaT CaTS CaT aT aCT"));
    clickHeader(2);  // by score, highest first; equal scores longest first, then by word
    EXPECT_EQ(Column(2), QStringLiteral("18 5 5 4 4 1"));
    EXPECT_EQ(Shown(), QStringLiteral("ZaX CaTS SCaT aCT CaT aT"));
    clickHeader(2);
    EXPECT_EQ(Shown(), QStringLiteral("aT aCT CaT CaTS SCaT ZaX"));
    // A new search keeps the order chosen.
    Fill("poolEdit", QStringLiteral("tcaszx"));
    EXPECT_EQ(Shown(), QStringLiteral("AT ACT CAT CATS SCAT ZAX"));
    clickHeader(1);  // by length, longest first
    EXPECT_EQ(Shown(), QStringLiteral("CATS SCAT ACT CAT ZAX AT"));
}

// The columns shown, Common the last, empty where it is not known (a list that is not English).
TEST_F(WordGames, CtrlCCopiesTheSelectedRowsAndSaveWritesThemAll) {
    LoadWords("CAF\xC9\nFACE\n");
    Type(Edit("poolEdit"), QStringLiteral("face?"));
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(clipboard_.TextsSet().empty());
    EXPECT_EQ(clipboard_.TextsSet().back(), "CAF\xE9\t4\t8\t-\t\nFACE\t4\t9\t10\t\n");

    QTest::keyClick(View(), Qt::Key_Down);  // the second row alone
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_.TextsSet().back(), "FACE\t4\t9\t10\t\n");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs_.fileToSave = folder.filePath(QStringLiteral("found.txt"));
    QTest::keyClick(View(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs_.fileQuestions.isEmpty(); }));
    EXPECT_EQ(dialogs_.fileQuestions, QStringList{QStringLiteral("Save the results")});
    QFile saved(dialogs_.fileToSave);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("CAF\xC3\xA9\t4\t8\t-\t\nFACE\t4\t9\t10\t\n"));
    EXPECT_TRUE(dialogs_.errors.isEmpty());

    dialogs_.fileToSave = folder.filePath(QStringLiteral("no/such/folder.txt"));
    Click("saveButton");
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_TRUE(dialogs_.errors[0].startsWith(QStringLiteral("Cannot save ") + dialogs_.fileToSave))
        << dialogs_.errors[0].toStdString();
}

// How common each word is, from the model read beside the window at the first search: the rows
// shown before it are filled in when it comes. The column sorts both ways, a word that the model
// lacks as the rarest, and is copied with the rest.
TEST_F(WordGames, TheCommonColumnSaysHowOftenEachWordOccursAndSorts) {
    NameModel(kSmallModel);  // a list of a few words is not English: the setting ranks it still
    LoadWords(kRankedWords);
    Type(Edit("poolEdit"), QStringLiteral("optsliden"));
    EXPECT_EQ(Model()->headerData(kCommon, Qt::Horizontal).toString(), QStringLiteral("Common"));
    EXPECT_EQ(Column(kCommon).trimmed(), QString());  // not read yet
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Column(kCommon).trimmed().isEmpty(); }, 20000));
    EXPECT_EQ(Rows().join(QLatin1Char(' ')),
              QStringLiteral("LISTEN SILENT TINSEL DOTS POTS SPOT STOP TONE OLD IS IT"));
    EXPECT_EQ(Column(kCommon), QStringLiteral("   316  316 316  10000  "));

    ClickHeader(kCommon);  // the commonest first, then those the model lacks
    EXPECT_EQ(Rows().join(QLatin1Char(' ')),
              QStringLiteral("OLD DOTS SPOT STOP LISTEN SILENT TINSEL POTS TONE IS IT"));
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Home);  // the first row chosen
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(clipboard_.TextsSet().empty());
    EXPECT_EQ(clipboard_.TextsSet().back(), "OLD\t3\t4\t10\t10000\n");

    ClickHeader(kCommon);
    EXPECT_EQ(Rows().join(QLatin1Char(' ')),
              QStringLiteral("LISTEN SILENT TINSEL POTS TONE IS IT DOTS SPOT STOP OLD"));
}

// Phrases come best first, each in its words' natural order, with their rating; the rating
// sorts both ways like any column, and a new search is best first again.
TEST_F(WordGames, PhrasesComeBestFirstEachInItsWordsNaturalOrder) {
    NameModel(kSmallModel);
    LoadWords(kRankedWords);
    Choose("phrasesMode");
    Spin("maxWordsSpin", 4);
    Type(Edit("poolEdit"), QStringLiteral("twocoldsteain"));
    const QStringList best = {QStringLiteral("OLD WEST ACTION"), QStringLiteral("TOWN TEA IS COLD"),
                              QStringLiteral("WAS TONE IT COLD")};
    // Ranked by the levels until the model is read, then by the model.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows() == best; }, 20000))
        << Rows().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Model()->headerData(kCommon, Qt::Horizontal).toString(), QStringLiteral("Rating"));
    EXPECT_EQ(Column(kCommon), QStringLiteral("4.20 -15.10 -16.06"));
    EXPECT_EQ(Text("countLabel"), QStringLiteral("3 phrases"));

    const QStringList worst = {best[2], best[1], best[0]};
    ClickHeader(kCommon);
    EXPECT_EQ(Rows(), worst);
    Choose("wordsMode");  // longest first there, as ever
    EXPECT_EQ(View()->horizontalHeader()->sortIndicatorSection(), 1);
    Choose("phrasesMode");  // and each mode keeps its own order
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Rows(), worst);
    ClickHeader(kCommon);
    EXPECT_EQ(Rows(), best);
}

// Without the model, or with a file that is no model, the page says so once beside the results,
// never in a box, and ranks by what there is: the words' levels and WordNet.
TEST_F(WordGames, WithoutAModelTheRankingFallsBackAndSaysSoQuietly) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile notAModel(folder.filePath(QStringLiteral("words.lm")));
    ASSERT_TRUE(notAModel.open(QIODevice::WriteOnly));
    notAModel.write("OLD\nWEST\n");
    notAModel.close();
    struct Case {
        QString model;
        QString says;
    };
    for (const Case& c : {Case{folder.filePath(QStringLiteral("none.lm.bin")),
                               QStringLiteral("no language model at ")},
                          Case{notAModel.fileName(), QStringLiteral(": not a language model")}}) {
        SCOPED_TRACE(c.model.toStdString());
        qputenv("QUORVEL_LANGUAGE_MODEL", c.model.toLocal8Bit());
        Open();
        ShowPage(kWordGamesPage);
        auto* note = Get<QLabel>("modelNote");
        Type(Edit("poolEdit"), QStringLiteral("old"));
        ASSERT_TRUE(QTest::qWaitFor([note] { return note->isVisible(); }, 20000));
        EXPECT_TRUE(note->text().contains(c.says)) << note->text().toStdString();
        EXPECT_TRUE(note->text().contains(c.model)) << note->text().toStdString();
        EXPECT_EQ(Column(kCommon).trimmed(), QString());
        Choose("phrasesMode");
        Fill("poolEdit", QStringLiteral("teacat"));
        ASSERT_TRUE(WaitForSearchEnd());
        EXPECT_GT(Model()->rowCount(), 0);
        EXPECT_TRUE(dialogs_.errors.isEmpty())
            << dialogs_.errors.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs_.messages.isEmpty());
    }
}

// 120,000 words of four letters, every one of them spelled by four blanks.
TEST_F(WordGames, AtMost100000RowsAreShown) {
    std::string words;
    int made = 0;
    for (char a = 'A'; a <= 'Z' && made < 120'000; ++a)
        for (char b = 'A'; b <= 'Z' && made < 120'000; ++b)
            for (char c = 'A'; c <= 'Z' && made < 120'000; ++c)
                for (char d = 'A'; d <= 'Z' && made < 120'000; ++d, ++made)
                    words += std::string{a, b, c, d, '\n'};
    LoadWords(words);
    Type(Edit("poolEdit"), QStringLiteral("????"));
    EXPECT_EQ(Model()->rowCount(), 100'000);
    EXPECT_EQ(Text("countLabel"), QStringLiteral("first 100,000 of 120,000 words"));
    EXPECT_EQ(Model()->index(0, 0).data().toString(), QStringLiteral("aaaa"));
}

// A long phrase search over the built-in list, overtaken by typing: what the page ends with is
// the new search's, whole, and nothing of the old one.
TEST_F(WordGames, APhraseSearchIsCancelledByTyping) {
    Choose("phrasesMode");
    Spin("maxWordsSpin", 4);
    Type(Edit("poolEdit"), QStringLiteral("clinteastwoodisher"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Model()->rowCount() > 0; }, 20000));
    EXPECT_TRUE(Text("countLabel").startsWith(QLatin1String("Searching... ")));
    Fill("poolEdit", QStringLiteral("tea"));
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Column(1), QStringLiteral("3 3 3 3 3 3 3").left(Column(1).size()));
    EXPECT_EQ(Text("countLabel"),
              QString::number(Model()->rowCount()) + QStringLiteral(" phrases"));
    for (int row = 0; row < Model()->rowCount(); ++row)
        EXPECT_EQ(Model()->index(row, 1).data().toInt(), 3);
}

// The window closed in the middle of a phrase search: the search stops before anything it reads
// goes. It reads an index of a loaded list, which the session owns, or of its common words, which
// the page owns; ASan and ThreadSanitizer would see a search that outlived either.
TEST_F(WordGames, APhraseSearchStopsBeforeTheWindowGoes) {
    const std::string builtIn(BuiltInWordsText(ProgramResources()));
    for (const int level : {0, 1}) {  // All, then Common
        SCOPED_TRACE(level);
        Open();
        ShowPage(kWordGamesPage);
        LoadWords(builtIn);
        Get<QComboBox>("levelBox")->setCurrentIndex(level);
        Choose("phrasesMode");
        Spin("maxWordsSpin", 5);
        Type(Edit("poolEdit"), QStringLiteral("clinteastwoodisher"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return Model()->rowCount() > 0; }, 20000));
        ASSERT_TRUE(Text("countLabel").startsWith(QLatin1String("Searching... ")));
        form_.reset();
    }
}

TEST_F(WordGames, AMalformedPatternIsSaidBesideTheResultsWithItsPlace) {
    LoadWords(kWords);
    Type(Edit("poolEdit"), QStringLiteral("tea"));
    Fill("patternEdit", QStringLiteral("t[e"));
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_TRUE(Text("countLabel").startsWith(QLatin1String("Pattern: ")))
        << Text("countLabel").toStdString();
    EXPECT_TRUE(Text("countLabel").contains(QLatin1Char('2'))) << Text("countLabel").toStdString();
    EXPECT_TRUE(dialogs_.errors.isEmpty());
    Fill("patternEdit", QStringLiteral("t[e]?"));
    EXPECT_EQ(Shown(), QStringLiteral("TEA"));
    Choose("patternMode");
    Fill("patternEdit", QStringLiteral("?[a"));
    EXPECT_TRUE(Text("countLabel").startsWith(QLatin1String("Pattern: ")));
    EXPECT_TRUE(Text("countLabel").contains(QLatin1Char('2'))) << Text("countLabel").toStdString();
}

// The chosen row's words defined beside the results; a synonym's link looks that word up.
TEST_F(WordGames, TheChosenRowIsDefined) {
    LoadWords("DOG\nGOD\nGOOSE\nWOLF\nZEBRA\n");
    auto* view = Get<QTextBrowser>("definitionView");
    Type(Edit("poolEdit"), QStringLiteral("dgo"));
    EXPECT_TRUE(view->toPlainText().isEmpty());  // nothing looked up before a row is chosen
    View()->setFocus();                          // the first row becomes the current one
    EXPECT_TRUE(view->toPlainText().startsWith(QStringLiteral("DOG\n")))
        << view->toPlainText().toStdString();
    EXPECT_TRUE(view->toPlainText().contains(QLatin1String("domesticated by man")));
    QTest::keyClick(View(), Qt::Key_Down);
    EXPECT_EQ(view->toPlainText(), QStringLiteral("GOD\nNo definition of GOD."));

    Choose("phrasesMode");
    Fill("poolEdit", QStringLiteral("wolfzebra"));
    ASSERT_TRUE(WaitForSearchEnd());
    ASSERT_EQ(Shown(), QStringLiteral("WOLF ZEBRA"));
    View()->setFocus();
    EXPECT_TRUE(view->toPlainText().contains(QLatin1String("predatory carnivorous")))
        << view->toPlainText().toStdString();
    EXPECT_TRUE(view->toPlainText().contains(QLatin1String("striped African")));
}

// At the window's first size a phrase shows whole, under the title "Phrase".
TEST_F(WordGames, APhraseShowsWholeAtTheFirstSize) {
    Choose("phrasesMode");
    Type(Edit("poolEdit"), QStringLiteral("clinteastwoodishere"));
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Phrase"));
    const QFontMetrics metrics = View()->fontMetrics();
    int widest = 0;
    for (int row = 0; row < Model()->rowCount(); ++row)
        widest =
            std::max(widest, metrics.horizontalAdvance(Model()->index(row, 0).data().toString()));
    EXPECT_GT(View()->columnWidth(0), widest + 2 * metrics.averageCharWidth());
    Choose("wordsMode");
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Word"));
}

// The definition shown is always of a row shown: it stays while its row does, and goes with it.
TEST_F(WordGames, TheDefinitionGoesWithItsRow) {
    LoadWords("CAT\nCATS\nDOG\nGOD\nSCAT\n");
    auto* view = Get<QTextBrowser>("definitionView");
    Type(Edit("poolEdit"), QStringLiteral("dgo"));
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Down);  // GOD
    ASSERT_TRUE(view->toPlainText().startsWith(QStringLiteral("GOD\n")));
    Type(Edit("poolEdit"), QStringLiteral("?"));  // more words, GOD among them
    EXPECT_TRUE(view->toPlainText().startsWith(QStringLiteral("GOD\n")));
    Choose("hooksMode");
    Fill("poolEdit", QStringLiteral("cat"));
    EXPECT_EQ(Shown(), QStringLiteral("CATS SCAT"));
    EXPECT_TRUE(view->toPlainText().isEmpty()) << view->toPlainText().toStdString();
    EXPECT_FALSE(view->placeholderText().isEmpty());
}

// Words and Pattern each keep a pattern of their own: one typed in one mode, malformed or not, is
// neither shown nor searched in the other.
TEST_F(WordGames, EachModeKeepsItsOwnPattern) {
    LoadWords(kWords);
    Choose("patternMode");
    Fill("patternEdit", QStringLiteral("t[e"));
    ASSERT_TRUE(Text("countLabel").startsWith(QLatin1String("Pattern: ")));
    Choose("wordsMode");
    Type(Edit("poolEdit"), QStringLiteral("tea"));
    EXPECT_TRUE(Edit("patternEdit")->text().isEmpty());
    EXPECT_EQ(Text("countLabel"), QStringLiteral("5 words"));
    Fill("patternEdit", QStringLiteral("?a?"));
    EXPECT_EQ(Shown(), QStringLiteral("EAT"));
    Choose("patternMode");
    EXPECT_EQ(Edit("patternEdit")->text(), QStringLiteral("T[E"));
    EXPECT_TRUE(Text("countLabel").startsWith(QLatin1String("Pattern: ")));
    Choose("wordsMode");
    EXPECT_EQ(Edit("patternEdit")->text(), QStringLiteral("?A?"));
}

// The letters take no part in Pattern mode: greyed out, and without their clear button.
TEST_F(WordGames, TheGreyedOutLettersHaveNoClearButton) {
    Type(Edit("poolEdit"), QStringLiteral("tea"));
    Choose("patternMode");
    EXPECT_FALSE(Edit("poolEdit")->isEnabled());
    EXPECT_FALSE(Edit("poolEdit")->isClearButtonEnabled());
    Choose("wordsMode");
    EXPECT_TRUE(Edit("poolEdit")->isClearButtonEnabled());
}

class WordListChooser : public WordGames {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        Write("alpha", "ZED\nAB\ncar\n");
        Write("README.select-wordlist", "not a list\n");
        WordGames::SetUp();
        Page()->SetWordListFolder(folder_.path());
    }
    WordGamesPage* Page() { return Get<WordGamesPage>("wordGamesPage"); }
    QComboBox* Chooser() { return Get<QComboBox>("wordListBox"); }
    QString Write(const char* name, const QByteArray& bytes) {
        QFile file(folder_.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QStringList Items() {
        QStringList items;
        for (int i = 0; i < Chooser()->count(); ++i)
            items << Chooser()->itemText(i);
        return items;
    }
    void ChooseByKeys(int steps) {
        Chooser()->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(Chooser(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    QTemporaryDir folder_;
};

TEST_F(WordListChooser, OffersTheBuiltInListTheFoldersListsAndAnyFile) {
    EXPECT_EQ(Items(), (QStringList{QStringLiteral("Built-in English (61,507 words)"),
                                    QStringLiteral("alpha"), QStringLiteral("Open file...")}));
    EXPECT_EQ(Chooser()->currentIndex(), 0);
}

// A list chosen here says how many words it brought in the chooser, with no box to close.
TEST_F(WordListChooser, LoadsAListAsADroppedFileDoesWithoutABox) {
    Type(Edit("poolEdit"), QStringLiteral("zed"));
    ChooseByKeys(1);
    EXPECT_TRUE(dialogs_.messages.isEmpty())
        << dialogs_.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Dictionary().Text(), "AB\r\nCAR\r\nZED\r\n");
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("alpha (3 words)"));
    EXPECT_EQ(Shown(), QStringLiteral("ZED"));  // the search ran over the new list

    // Back to the built-in list.
    Chooser()->setCurrentIndex(1);
    QTest::keyClick(Chooser(), Qt::Key_Up);
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_EQ(Dictionary().Count(), 61507);
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("Built-in English (61,507 words)"));
}

// A list dropped on the window, or loaded from the clipboard, keeps its box.
TEST_F(WordListChooser, TheDropAndTheClipboardKeepTheirBoxes) {
    form_->FormDropFile(folder_.filePath(QStringLiteral("alpha")));
    EXPECT_EQ(dialogs_.messages, QStringList{QStringLiteral("3 words were entered")});
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("alpha (3 words)"));
    LoadWords("ONE\nTWO\n");
    EXPECT_EQ(dialogs_.messages.back(), QStringLiteral("2 words were entered"));
}

TEST_F(WordListChooser, OpensAnyFileAndGivesTheDropsErrors) {
    const QString other = Write("other.txt", "ONE\nTWO\n");
    dialogs_.fileToOpen = other;
    Chooser()->setCurrentIndex(1);
    ChooseByKeys(1);  // "Open file..."
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("other.txt (2 words)"));

    // Gone since the chooser was filled: the drop's error box, and the list before stays chosen.
    const QString gone = folder_.filePath(QStringLiteral("alpha"));
    QFile::remove(gone);
    Chooser()->setCurrentIndex(0);
    ChooseByKeys(1);
    EXPECT_EQ(dialogs_.errors, QStringList{gone + QStringLiteral(": No such file or directory.")});
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("other.txt (2 words)"));
    EXPECT_EQ(Dictionary().Text(), "ONE\r\nTWO\r\n");

    // Nothing chosen in the file chooser: nothing happens.
    dialogs_.fileToOpen.clear();
    Chooser()->setCurrentIndex(Chooser()->count() - 2);
    ChooseByKeys(1);
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("other.txt (2 words)"));
    EXPECT_EQ(Dictionary().Text(), "ONE\r\nTWO\r\n");
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(WordListChooser, ShowsAListLoadedFromTheClipboard) {
    LoadWords("ONE\nTWO\nSIX\n");
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("Clipboard (3 words)"));
}

}  // namespace
