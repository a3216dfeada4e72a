// The main window, driven with real key and mouse events on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "case_names.h"
#include "dialogs.h"
#include "form_main.h"
#include "latin1_text.h"
#include "line_splits.h"
#include "lines.h"
#include "list_items.h"
#include "missing_resources.h"
#include "pools.h"
#include "query_rules.h"
#include "text_box.h"
#include "window_fixture.h"
#include "word_search.h"

namespace {

using namespace quorvel;
using support::ItemsOf;
using support::kAnagramPage;
using support::kWordSearchPage;

// A text of the core as a text box holds it: its lines separated by LF alone.
QString TextBoxText(std::string_view text) {
    return FromLatin1(WithLfLineEnds(text));
}

class Window : public support::WindowFixture {
  protected:
    // What the finder gives for `pool` over the window's dictionary.
    AnagramLists Expected(const char* pool, bool byLastLetter) {
        WordListSet scratch;
        CreateWordLists(scratch);
        return FindAnagrams(pool, byLastLetter, WordIndex(Dictionary()), scratch);
    }
};

TEST_F(Window, StartsWithTheLayoutsValuesAndTheDictionaryLoaded) {
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_EQ(form_->size(), QSize(695, 617));
    EXPECT_EQ(Get<QTabWidget>("PageControl")->currentIndex(), 0);
    EXPECT_EQ(Get<QTabWidget>("PageControl")->tabPosition(), QTabWidget::West);
    EXPECT_EQ(Edit("Edit1")->text(), QStringLiteral("THURSDAY"));
    EXPECT_EQ(Text("Label2"), QStringLiteral("8"));
    EXPECT_EQ(Edit("Edit2")->text(), QStringLiteral("???????MENT"));
    EXPECT_EQ(Text("Label4"), QStringLiteral("11"));
    for (const char* label : {"Label2", "Label4", "Label5", "Label3", "Label1"}) {
        QLabel* l = Get<QLabel>(label);  // labels show their whole text
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << label;
    }
    EXPECT_EQ(Edit("Edit3")->text(), QStringLiteral("MENTS"));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total words found"));
    EXPECT_EQ(Text("Label3"), QStringLiteral("Label3"));
    EXPECT_EQ(Text("Label5"), QStringLiteral("Search words using wild cards "));
    EXPECT_EQ(Get<QGroupBox>("rgoption")->title(), QStringLiteral("Search by * "));
    for (const char* memo : {"Memo1", "Memo2", "Memo3"})
        EXPECT_TRUE(Memo(memo).isEmpty());
    EXPECT_TRUE(Get<QCheckBox>("cbinteractive")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("cbsort2ndletter")->isChecked());
    EXPECT_TRUE(Get<QRadioButton>("rgoption0")->isChecked());
    EXPECT_EQ(Edit("Edit1")->maxLength(), static_cast<int>(kLetterFieldLength));
    EXPECT_EQ(Edit("Edit2")->maxLength(), 30);
    EXPECT_EQ(Edit("Edit3")->maxLength(), 30);

    EXPECT_TRUE(dialogs_.errors.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone once shown
    EXPECT_EQ(Dictionary().Count(), 61507);
    EXPECT_TRUE(Dictionary().Sorted());
    for (int n = WordListSet::kFirstGroup; n <= WordListSet::kLastGroup; ++n) {
        EXPECT_EQ(form_->WordLists()[n].Count(), 0);
        EXPECT_TRUE(form_->WordLists()[n].Sorted());
        EXPECT_EQ(form_->WordLists()[n].DuplicatesPolicy(), Duplicates::Accept);
    }
}

// The window's start-up ends once its first frame is on screen; a page shown before that, by a
// program driving a window it has not shown yet, is whole all the same.
TEST_F(Window, APageShownBeforeTheFirstFrameIsWhole) {
    TfrmAnagram unshown(Platform{dialogs_, ProgramResources(), WindowClipboard()});
    EXPECT_TRUE(unshown.minimumSize().isEmpty());
    unshown.findChild<QTabWidget*>(QStringLiteral("PageControl"))->setCurrentIndex(kWordSearchPage);
    for (const char* name : {"Label3", "Label4", "Label5"}) {
        const QLabel* label = unshown.findChild<QLabel*>(QLatin1String(name));
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
    }
    EXPECT_FALSE(unshown.minimumSize().isEmpty());
}

// A window made and closed before it was ever shown leaves no hourglass behind.
TEST_F(Window, AWindowNeverShownTakesItsHourglassWithIt) {
    {
        const TfrmAnagram unshown(Platform{dialogs_, ProgramResources(), WindowClipboard()});
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Window, FontsFollowTheLayout) {
    struct FontCase {
        const char* control;
        const char* family;
        int pixels;
        bool bold;
    };
    for (const FontCase& f : {FontCase{"Edit1", "Arial", 11, false},
                              {"Button2", "Arial", 11, true},
                              {"Memo1", "Courier New", 13, false},
                              {"Label6", "Arial", 12, false},
                              {"Label5", "Arial", 13, true},
                              {"Edit2", "Courier New", 13, false},
                              {"PageControl", "Arial", 11, false}}) {
        const QFont font = Get<QWidget>(f.control)->font();
        EXPECT_EQ(font.family(), QLatin1String(f.family)) << f.control;
        EXPECT_EQ(font.pixelSize(), f.pixels) << f.control;
        EXPECT_EQ(font.bold(), f.bold) << f.control;
    }
}

// --- Key filters ---------------------------------------------------------------------------------

// A key press as Qt's X11 platform delivers it (xcb under Xvfb, driven by xdotool): the key, the
// modifiers and the text. Alt and Super (Meta) leave the text as it is (Alt+1 carries "1"); AltGr
// is the group switch and carries the character of the third level; Ctrl with a letter carries
// the control character (Ctrl+Z "\x1a"), and Ctrl+Backspace the same "\b" as Backspace alone.
struct X11Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
};

void Press(QWidget* field, const X11Key& k) {
    QTest::sendKeyEvent(QTest::Click, field, k.key, QString::fromUtf16(k.text), k.modifiers);
}

constexpr X11Key kCtrlV{Qt::Key_V, Qt::ControlModifier, u"\x16"};
constexpr X11Key kShiftInsert{Qt::Key_Insert, Qt::ShiftModifier, u""};
constexpr X11Key kCtrlZ{Qt::Key_Z, Qt::ControlModifier, u"\x1a"};
constexpr X11Key kCtrlShiftZ{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, u"\x1a"};

struct KeyCase {
    const char* name;
    X11Key press;
    const char* letterField;    // Edit1 and Edit2 after the key, from empty
    const char* fragmentField;  // Edit3 after the key, from empty
};

using support::PrintTo;

class KeyFilter : public Window, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilter, LetsThroughOnlyItsSet) {
    const KeyCase& c = GetParam();
    for (const auto& [name, page, expected] : {std::tuple{"Edit1", kAnagramPage, c.letterField},
                                               {"Edit2", kWordSearchPage, c.letterField},
                                               {"Edit3", kWordSearchPage, c.fragmentField}}) {
        ShowPage(page);
        QLineEdit* field = Edit(name);
        ClearField(field);
        Press(field, c.press);
        EXPECT_EQ(field->text(), QLatin1String(expected)) << name;
    }
}

constexpr auto kNone = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kSuper = Qt::MetaModifier;
constexpr auto kAltGr = Qt::GroupSwitchModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyFilter,
    ::testing::Values(KeyCase{"LowerCaseLetter", {Qt::Key_A, kNone, u"a"}, "A", "A"},
                      KeyCase{"Digit", {Qt::Key_1, kNone, u"1"}, "", ""},
                      KeyCase{"Hyphen", {Qt::Key_Minus, kNone, u"-"}, "", ""},
                      KeyCase{"Star", {Qt::Key_Asterisk, kShift, u"*"}, "", ""},
                      KeyCase{"Space", {Qt::Key_Space, kNone, u" "}, "", ""},
                      KeyCase{"QuestionMark", {Qt::Key_Question, kShift, u"?"}, "?", ""},
                      KeyCase{"Apostrophe", {Qt::Key_Apostrophe, kNone, u"'"}, "'", "'"},
                      KeyCase{"Enter", {Qt::Key_Return, kNone, u"\r"}, "", ""},
                      KeyCase{"Escape", {Qt::Key_Escape, kNone, u"\x1b"}, "", ""}),
    support::ByCaseName());

// The Latin-1 letters pass, shown as their capitals, so that a French or German list can be
// searched by typing; the two signs among them do not, nor does a letter without a Latin-1
// capital that would show in lower case.
INSTANTIATE_TEST_SUITE_P(
    Latin1Letters, KeyFilter,
    ::testing::Values(
        KeyCase{"SmallEAcute", {Qt::Key_Eacute, kNone, u"\u00e9"}, "\xc9", "\xc9"},
        KeyCase{"CapitalEAcute", {Qt::Key_Eacute, kShift, u"\u00c9"}, "\xc9", "\xc9"},
        KeyCase{"SmallAGrave", {Qt::Key_Agrave, kNone, u"\u00e0"}, "\xc0", "\xc0"},
        KeyCase{"SmallThorn", {Qt::Key_THORN, kNone, u"\u00fe"}, "\xde", "\xde"},
        KeyCase{"SharpS", {Qt::Key_ssharp, kNone, u"\u00df"}, "\xdf", "\xdf"},
        KeyCase{"YDiaeresis", {Qt::Key_ydiaeresis, kNone, u"\u00ff"}, "", ""},
        KeyCase{"MultiplicationSign", {Qt::Key_multiply, kNone, u"\u00d7"}, "", ""},
        KeyCase{"DivisionSign", {Qt::Key_division, kNone, u"\u00f7"}, "", ""},
        KeyCase{"InvertedQuestionMark", {Qt::Key_questiondown, kNone, u"\u00bf"}, "", ""}),
    support::ByCaseName());

// Whatever modifier produced a character, the filter judges it: Alt and Super with a digit or a
// sign type nothing, with a letter they type the letter.
INSTANTIATE_TEST_SUITE_P(
    WithModifiers, KeyFilter,
    ::testing::Values(
        KeyCase{"AltDigit", {Qt::Key_1, kAlt, u"1"}, "", ""},
        KeyCase{"AltHyphen", {Qt::Key_Minus, kAlt, u"-"}, "", ""},
        KeyCase{"AltFullStop", {Qt::Key_Period, kAlt, u"."}, "", ""},
        KeyCase{"SuperDigit", {Qt::Key_2, kSuper, u"2"}, "", ""},
        KeyCase{"SuperStar", {Qt::Key_Asterisk, kSuper | kShift, u"*"}, "", ""},
        KeyCase{"AltLetter", {Qt::Key_A, kAlt, u"a"}, "A", "A"},
        KeyCase{"SuperLetter", {Qt::Key_Q, kSuper, u"q"}, "Q", "Q"},
        KeyCase{"AltQuestionMark", {Qt::Key_Question, kAlt | kShift, u"?"}, "?", ""},
        KeyCase{"AltApostrophe", {Qt::Key_Apostrophe, kAlt, u"'"}, "'", "'"},
        KeyCase{"AltGrAt", {Qt::Key_At, kAltGr, u"@"}, "", ""},
        KeyCase{"AltGrBrace", {Qt::Key_BraceLeft, kAltGr, u"{"}, "", ""},
        KeyCase{"AltGrEuro", {static_cast<Qt::Key>(0x20ac), kAltGr, u"\u20ac"}, "", ""},
        KeyCase{"AltGrAe", {Qt::Key_AE, kAltGr, u"\u00e6"}, "\xc6", "\xc6"},
        KeyCase{"CtrlDigit", {Qt::Key_1, Qt::ControlModifier, u"1"}, "", ""},
        KeyCase{"CtrlAltLetter", {Qt::Key_A, Qt::ControlModifier | kAlt, u"\x01"}, "", ""}),
    support::ByCaseName());

// Ctrl+Backspace types 127, which is refused: the previous word stays. Backspace alone types 8.
TEST_F(Window, CtrlBackspaceDeletesNothingAndBackspaceOneCharacter) {
    struct BackspaceCase {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        const char* after;  // from "AB'CD"
    };
    for (const auto& [field, page] : {std::pair{"Edit1", kAnagramPage},
                                      {"Edit2", kWordSearchPage},
                                      {"Edit3", kWordSearchPage}}) {
        ShowPage(page);
        for (const BackspaceCase& c :
             {BackspaceCase{"Backspace", kNone, "AB'C"},
              {"Shift+Backspace", kShift, "AB'C"},
              {"Ctrl+Backspace", Qt::ControlModifier, "AB'CD"},
              {"Ctrl+Shift+Backspace", Qt::ControlModifier | kShift, "AB'CD"}}) {
            Fill(field, QStringLiteral("ab'cd"));
            Press(Edit(field), {Qt::Key_Backspace, c.modifiers, u"\b"});
            EXPECT_EQ(Edit(field)->text(), QLatin1String(c.after)) << field << " " << c.name;
        }
    }
}

TEST_F(Window, CharactersOutsideLatin1AreRefused) {
    QLineEdit* field = Edit("Edit1");
    ClearField(field);
    for (const QString& typed : {QStringLiteral("\u0153"), QStringLiteral("\u20ac"),
                                 QStringLiteral("\u4e2d"), QStringLiteral("\U0001F600")}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &press);
    }
    EXPECT_EQ(field->text(), QString());
    // Several characters in one event (a compose sequence): the refused ones are dropped.
    QKeyEvent several(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("a1b?"));
    QApplication::sendEvent(field, &several);
    EXPECT_EQ(field->text(), QStringLiteral("AB?"));
    // ... those outside Latin-1 too, when all the others pass.
    QKeyEvent mixed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("c\u4e2dd"));
    QApplication::sendEvent(field, &mixed);
    EXPECT_EQ(field->text(), QStringLiteral("AB?CD"));
    // An accented letter among them passes as its capital, a sign of Latin-1 does not.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                       QStringLiteral("\u00e9\u00f7\u00fc"));
    QApplication::sendEvent(field, &accented);
    EXPECT_EQ(field->text(), QStringLiteral("AB?CD\u00c9\u00dc"));
}

TEST_F(Window, InputMethodTextIsFilteredToo) {
    ShowPage(kWordSearchPage);
    QLineEdit* field = Edit("Edit3");
    ClearField(field);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("a1?\u00e9\u00d7b"));
    QApplication::sendEvent(field, &commit);
    EXPECT_EQ(field->text(), QStringLiteral("A\u00c9B"));
}

TEST_F(Window, ControlKeysAreJudgedByTheCharacterTheyType) {
    QLineEdit* field = Edit("Edit1");
    ClearField(field);
    Type(field, QStringLiteral("tea"));
    QTest::keyClick(field, Qt::Key_Backspace);  // 8 passes
    EXPECT_EQ(field->text(), QStringLiteral("TE"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);  // 3 passes: copy
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("TE"));
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);  // 24 is refused: no cut
    EXPECT_EQ(field->text(), QStringLiteral("TE"));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);  // 1 is refused: no select-all
    EXPECT_FALSE(field->hasSelectedText());
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);  // 22 passes: paste
    EXPECT_EQ(field->text(), QStringLiteral("TETE"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);  // 26 passes: undo
    EXPECT_EQ(field->text(), QStringLiteral("TE"));
    QTest::keyClick(field, Qt::Key_Home);  // keys that type nothing keep their effect
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), QStringLiteral("E"));
}

TEST_F(Window, PastedTextIsNotFilteredButShownInUpperCaseAndCutAtTheLimit) {
    QLineEdit* field = Edit("Edit1");
    ClearField(field);
    QGuiApplication::clipboard()->setText(QStringLiteral("12 ab"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("12 AB"));
    EXPECT_EQ(Text("Label2"), QStringLiteral("5"));

    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(Text("Label2"), QStringLiteral("20"));

    // Letters show in upper case as Latin-1 has it: e acute has its capital there, the division
    // sign and y with diaeresis have none.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u00e9\u00f7\u00ff"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("\u00c9\u00f7\u00ff"));
}

// --- Undo and redo ------------------------------------------------------------------------------

// How letters reach a field: typed, pasted (Ctrl+V, Shift+Insert, the context menu), dropped, or
// committed by an input method (a dead key, a compose sequence).
enum class Entry { Typed, CtrlV, ShiftInsert, ContextMenu, Drop, InputMethod };

struct UndoCase {
    const char* name;
    std::vector<std::pair<Entry, const char*>> entries;  // in this order, into a field holding QQ
    std::vector<const char*> undone;                     // the field after each Ctrl+Z, back to QQ
};

class Undo : public Window, public ::testing::WithParamInterface<std::tuple<UndoCase, bool>> {
  protected:
    // Opens the field's standard menu and chooses its paste item.
    void PasteByTheContextMenu(QLineEdit* field) {
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(4, 4),
                               field->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(field, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("&Paste"))) paste = action;
        }
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
    }
    void Enter(QLineEdit* field, Entry entry, const QString& text) {
        switch (entry) {
            case Entry::Typed:
                QTest::keyClicks(field, text);
                break;
            case Entry::CtrlV:
            case Entry::ShiftInsert:
                QGuiApplication::clipboard()->setText(text);
                Press(field, entry == Entry::CtrlV ? kCtrlV : kShiftInsert);
                break;
            case Entry::ContextMenu:
                QGuiApplication::clipboard()->setText(text);
                PasteByTheContextMenu(field);
                break;
            case Entry::Drop: {
                QMimeData dropped;
                dropped.setText(text);
                const QPointF end(field->width() - 4, field->height() / 2);
                QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton,
                                      Qt::NoModifier);
                QApplication::sendEvent(field, &enter);  // the drop goes where a drag entered
                QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field, &drop);
                break;
            }
            case Entry::InputMethod: {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(field, &commit);
                break;
            }
        }
    }
};

// Lower-case letters are held in upper case, and the field's undo history keeps every step: Ctrl+Z
// and Ctrl+Shift+Z walk the same steps as they do after the same letters in upper case.
TEST_P(Undo, WalksBackAndForthWhateverCaseTheLettersCameIn) {
    const auto& [c, lowerCase] = GetParam();
    for (const auto& [name, page] : {std::pair{"Edit1", kAnagramPage},
                                     {"Edit2", kWordSearchPage},
                                     {"Edit3", kWordSearchPage}}) {
        ShowPage(page);
        QLineEdit* field = Edit(name);
        field->setText(QStringLiteral("QQ"));  // a fresh history, as at start
        field->setFocus();
        QString full = QStringLiteral("QQ");
        for (const auto& [entry, letters] : c.entries) {
            const QString text = QLatin1String(letters);
            Enter(field, entry, lowerCase ? text.toLower() : text.toUpper());
            full += text.toUpper();
        }
        ASSERT_EQ(field->text(), full) << name;
        EXPECT_TRUE(field->isUndoAvailable()) << name;
        std::vector<QString> steps{full};
        for (const char* undone : c.undone) {
            Press(field, kCtrlZ);
            EXPECT_EQ(field->text(), QLatin1String(undone)) << name;
            steps.emplace_back(QLatin1String(undone));
        }
        EXPECT_FALSE(field->isUndoAvailable()) << name;
        steps.pop_back();
        while (!steps.empty()) {
            Press(field, kCtrlShiftZ);
            EXPECT_EQ(field->text(), steps.back()) << name << " redo";
            steps.pop_back();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Undo,
    ::testing::Combine(
        ::testing::Values(
            UndoCase{"Typed", {{Entry::Typed, "ing"}}, {"QQ"}},
            UndoCase{"PastedByCtrlV", {{Entry::CtrlV, "ing"}}, {"QQ"}},
            UndoCase{"PastedByShiftInsert", {{Entry::ShiftInsert, "ing"}}, {"QQ"}},
            UndoCase{"PastedByTheContextMenu", {{Entry::ContextMenu, "ing"}}, {"QQ"}},
            UndoCase{"Dropped", {{Entry::Drop, "ing"}}, {"QQ"}},
            UndoCase{"FromAnInputMethod", {{Entry::InputMethod, "ing"}}, {"QQ"}},
            // A paste is a step of its own between typed letters.
            UndoCase{"TypedPastedTyped",
                     {{Entry::Typed, "i"}, {Entry::CtrlV, "ng"}, {Entry::Typed, "s"}},
                     {"QQING", "QQI", "QQ"}},
            UndoCase{"PastedThrice",
                     {{Entry::CtrlV, "i"}, {Entry::ShiftInsert, "n"}, {Entry::ContextMenu, "g"}},
                     {"QQIN", "QQI", "QQ"}}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_InLowerCase" : "_InUpperCase");
    });

TEST_F(Window, APasteOverTheSelectionIsUndoneInOneStep) {
    QLineEdit* field = Edit("Edit1");
    field->setText(QStringLiteral("TEA"));
    field->setFocus();
    field->setSelection(1, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("ar"));
    Press(field, kCtrlV);
    EXPECT_EQ(field->text(), QStringLiteral("TARA"));
    Press(field, kCtrlZ);
    EXPECT_EQ(field->text(), QStringLiteral("TEA"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("E"));
}

TEST_F(Window, TabWalksThePageInTheLayoutsOrderAndSelectsEditText) {
    const char* order[] = {"Memo2",   "Memo1",         "Edit1",
                           "Button2", "cbinteractive", "cbsort2ndletter"};
    Get<QTabWidget>("PageControl")->tabBar()->setFocus(Qt::OtherFocusReason);
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>(name)) << name;
        if (std::string_view(name) == "Edit1") {
            EXPECT_EQ(Edit("Edit1")->selectedText(), QStringLiteral("THURSDAY"));
        }
    }
}

// --- Counters and interactive mode
// ----------------------------------------------------------------

TEST_F(Window, InteractiveModeRerunsTheFinderWhileTwoOrMoreCharactersRemain) {
    QLineEdit* field = Edit("Edit1");
    ClearField(field);
    EXPECT_EQ(Text("Label2"), QStringLiteral("0"));
    Type(field, QStringLiteral("a"));
    EXPECT_EQ(Text("Label2"), QStringLiteral("1"));
    EXPECT_TRUE(Memo("Memo1").isEmpty());  // one character: no run
    Type(field, QStringLiteral("t"));
    const AnagramLists at = Expected("AT", false);
    EXPECT_EQ(Memo("Memo1"), TextBoxText(at.grouped));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 23"));  // AT
    Type(field, QStringLiteral("e"));
    const AnagramLists ate = Expected("ATE", false);
    EXPECT_EQ(Memo("Memo1"), TextBoxText(ate.grouped));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 27"));  // AT, ATE, EAT, ETA, TEA
    EXPECT_EQ(Memo("Memo2"), TextBoxText(ate.flowed));

    QTest::keyClick(field, Qt::Key_Backspace);  // two characters left: a run
    EXPECT_EQ(Memo("Memo1"), TextBoxText(at.grouped));
    QTest::keyClick(field, Qt::Key_Backspace);  // one left: the results stay
    EXPECT_EQ(Text("Label2"), QStringLiteral("1"));
    EXPECT_EQ(Memo("Memo1"), TextBoxText(at.grouped));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 23"));
}

// The text boxes hold long lists a few dozen lines to a document block: the longest pool's list
// (some 12,000 lines) must read back whole, and scroll over every line, not one per block.
TEST_F(Window, TheLongestPoolsListsReadBackWholeAndScrollOverEveryLine) {
    QLineEdit* field = Edit("Edit1");
    ClearField(field);
    Type(field, QString::fromLatin1(pools::kTwentyLetters).toLower());
    const AnagramLists found = Expected(pools::kTwentyLetters, false);
    EXPECT_EQ(Memo("Memo1"), TextBoxText(found.grouped));
    EXPECT_EQ(Memo("Memo2"), TextBoxText(found.flowed));
    const int lines = static_cast<int>(Memo("Memo1").count(QLatin1Char('\n')));
    auto* memo1 = Get<QPlainTextEdit>("Memo1");
    EXPECT_GT(memo1->verticalScrollBar()->maximum(), lines - 100);
    EXPECT_LE(memo1->verticalScrollBar()->maximum(), lines);
}

TEST_F(Window, WithoutInteractiveModeOnlyTheButtonAndTheSortBoxRunTheFinder) {
    QTest::mouseClick(Get<QCheckBox>("cbinteractive"), Qt::LeftButton);
    ASSERT_FALSE(Get<QCheckBox>("cbinteractive")->isChecked());
    QLineEdit* field = Edit("Edit1");
    ClearField(field);
    Type(field, QStringLiteral("tea"));
    EXPECT_EQ(Text("Label2"), QStringLiteral("3"));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total words found"));
    EXPECT_TRUE(Memo("Memo1").isEmpty());

    Click("Button2");
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 27"));

    // The sort box runs the finder with the current letters, even with fewer than two.
    QTest::mouseClick(Get<QCheckBox>("cbsort2ndletter"), Qt::LeftButton);
    EXPECT_EQ(Memo("Memo1"), TextBoxText(Expected("TEA", true).grouped));
    ClearField(field);
    Type(field, QStringLiteral("t"));
    QTest::mouseClick(Get<QCheckBox>("cbsort2ndletter"), Qt::LeftButton);
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 22"));
}

TEST_F(Window, PatternLengthIsCountedAndStartsNothing) {
    ShowPage(kWordSearchPage);
    QLineEdit* field = Edit("Edit2");
    ClearField(field);
    Type(field, QStringLiteral("ab?"));
    EXPECT_EQ(Text("Label4"), QStringLiteral("3"));
    EXPECT_TRUE(Memo("Memo3").isEmpty());
    EXPECT_EQ(Text("Label3"), QStringLiteral("Label3"));
}

// --- The word search page ---------------------------------------------------------------------

TEST_F(Window, PatternAndFragmentSearchesFillTheListAndTheTotal) {
    ShowPage(kWordSearchPage);
    Click("Button4");
    // The fields' texts at start-up.
    EXPECT_EQ(Memo("Memo3"), TextBoxText(LinesText(*PatternSearch(pools::kPattern, Dictionary()))));
    EXPECT_TRUE(Memo("Memo3").startsWith(QStringLiteral("ABANDONMENT\nABRIDGEMENT\n")));
    const auto patternTotal = PatternSearch(pools::kPattern, Dictionary())->size();
    EXPECT_EQ(Text("Label3"), QStringLiteral("Total=%1").arg(patternTotal));

    // The radio items in their order, and the kinds of search they choose.
    const std::pair<const char*, FragmentKind> items[] = {
        {"rgoption0", FragmentKind::EndsWith},
        {"rgoption1", FragmentKind::InsideNotFirst},
        {"rgoption2", FragmentKind::BeginsWith}};
    for (const auto& [item, kind] : items) {
        QTest::mouseClick(Get<QRadioButton>(item), Qt::LeftButton);
        Click("Button5");
        const auto found = FragmentSearch(pools::kFragment, kind, Dictionary());
        EXPECT_EQ(Memo("Memo3"), TextBoxText(LinesText(*found))) << item;
        EXPECT_EQ(Text("Label3"), QStringLiteral("Total=%1").arg(found->size())) << item;
    }
}

TEST_F(Window, ASearchThatDoesNotRunLeavesTheResultsAsTheyWere) {
    ShowPage(kWordSearchPage);
    Click("Button4");
    const QString memo = Memo("Memo3");
    const QString total = Text("Label3");
    for (const char* field : {"Edit2", "Edit3"}) {
        for (const QString& input : {QString(), QStringLiteral("e")}) {
            Fill(field, input);
            Click(std::string_view(field) == "Edit2" ? "Button4" : "Button5");
            EXPECT_EQ(Memo("Memo3"), memo) << field;
            EXPECT_EQ(Text("Label3"), total) << field;
        }
    }
}

TEST_F(Window, AFragmentSearchWithNoKindChosenFindsNothing) {
    ShowPage(kWordSearchPage);
    for (const char* name : {"rgoption0", "rgoption1", "rgoption2"}) {
        Get<QRadioButton>(name)->setAutoExclusive(false);
        Get<QRadioButton>(name)->setChecked(false);
    }
    Click("Button5");
    EXPECT_EQ(Memo("Memo3"), QString());
    EXPECT_EQ(Text("Label3"), QStringLiteral("Total=0"));
}

TEST_F(Window, EveryControlHasAnAccessibleNameOfItsOwn) {
    QStringList names;
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLabel*>(w) ||
                             qobject_cast<QGroupBox*>(w) || qobject_cast<QTabWidget*>(w);
        if (!control || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        names << w->accessibleName();
    }
    EXPECT_GE(names.size(), 24);
    names.removeDuplicates();
    EXPECT_GE(names.size(), 24);
}

// --- The pop-up menu ----------------------------------------------------------------------------

TEST_F(Window, Memo1HasItsOwnOneItemMenuThatDoesNothing) {
    auto* memo1 = Get<QPlainTextEdit>("Memo1");
    EXPECT_EQ(memo1->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(Get<QPlainTextEdit>("Memo2")->contextMenuPolicy(), Qt::DefaultContextMenu);
    EXPECT_EQ(Get<QPlainTextEdit>("Memo3")->contextMenuPolicy(), Qt::DefaultContextMenu);

    Q_EMIT memo1->customContextMenuRequested(QPoint(10, 10));
    auto* menu = Get<QMenu>("PopupMenu1");
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Sort rever order"));
    const QString before = Memo("Memo1");
    menu->actions()[0]->trigger();
    menu->close();
    EXPECT_EQ(Memo("Memo1"), before);
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

// --- Resizing -----------------------------------------------------------------------------------

TEST_F(Window, ControlsFollowTheirEdgesWhenTheWindowIsResized) {
    QWidget* memo1 = Get<QWidget>("Memo1");
    QWidget* memo2 = Get<QWidget>("Memo2");
    QWidget* memo3 = Get<QWidget>("Memo3");
    QWidget* label6 = Get<QWidget>("Label6");
    QWidget* edit1 = Get<QWidget>("Edit1");
    const QRect m1 = memo1->geometry(), m2 = memo2->geometry(), m3 = memo3->geometry();
    const QRect l6 = label6->geometry(), e1 = edit1->geometry();

    form_->resize(695 + 100, 617 + 50);
    QApplication::processEvents();
    EXPECT_EQ(Get<QWidget>("PageControl")->geometry(), form_->rect());
    EXPECT_EQ(memo2->geometry(), m2.adjusted(0, 0, 100, 50));
    EXPECT_EQ(memo1->geometry(), m1.adjusted(0, 0, 0, 50));
    EXPECT_EQ(label6->geometry(), l6.translated(0, 50));
    EXPECT_EQ(memo3->geometry(), m3);
    EXPECT_EQ(edit1->geometry(), e1);

    form_->resize(695 - 60, 617 - 15);  // within the smallest size the pages allow
    QApplication::processEvents();
    EXPECT_EQ(memo2->geometry(), m2.adjusted(0, 0, -60, -15));
    EXPECT_EQ(label6->geometry(), l6.translated(0, -15));
}

// Made as small as it goes, the window keeps every control of both pages whole, and not a pixel
// more: some control of a page meets the page's right edge, and some its bottom edge.
TEST_F(Window, MadeSmallKeepsEveryControlOfBothPagesWhole) {
    form_->resize(100, 100);
    QApplication::processEvents();
    const QSize smallest = form_->size();
    EXPECT_EQ(smallest, form_->minimumSize());
    EXPECT_LT(smallest.width(), 695);
    EXPECT_LT(smallest.height(), 617);
    QPoint pageEdges(-1000, -1000);  // how near the controls come to their page's edges
    for (const int index : {kAnagramPage, kWordSearchPage}) {
        ShowPage(index);
        QApplication::processEvents();
        const QWidget* page = Get<QTabWidget>("PageControl")->widget(index);
        EXPECT_TRUE(
            form_->rect().contains(QRect(page->mapTo(form_.get(), QPoint()), page->size())));
        QPoint farthest;
        for (const QWidget* control : page->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(page) || control->parentWidget()->inherits("QGroupBox")) {
                continue;
            }
            const QRect r(control->mapTo(page, QPoint()), control->size());
            EXPECT_TRUE(page->rect().contains(r))
                << control->objectName().toStdString() << " on page " << index;
            farthest = {std::max(farthest.x(), r.right()), std::max(farthest.y(), r.bottom())};
        }
        pageEdges = {std::max(pageEdges.x(), farthest.x() - page->rect().right()),
                     std::max(pageEdges.y(), farthest.y() - page->rect().bottom())};
    }
    EXPECT_EQ(pageEdges, QPoint(0, 0));
}

// --- Drawing at every scale factor --------------------------------------------------------------
// ctest runs these at the scale factors 1, 1.25, 1.5, 1.75 and 2 (QT_SCALE_FACTOR).

// The device pixels whose centres lie within logical pixel `at` at `scale`: those that a line one
// logical pixel wide fills.
std::vector<int> DevicePixels(int at, qreal scale) {
    std::vector<int> pixels;
    for (int d = static_cast<int>(at * scale); d + 0.5 < (at + 1) * scale; ++d) {
        if (d + 0.5 >= at * scale) pixels.push_back(d);
    }
    return pixels;
}

// The darkest device pixel of a line one logical pixel wide in `shot`: the horizontal line at
// logical row at.y(), seen at column at.x(), or the vertical line at column at.x(), seen at row
// at.y().
int DarkestOfLine(const QImage& shot, QPoint at, Qt::Orientation line) {
    const qreal scale = shot.devicePixelRatio();
    auto centre = [scale](int logical) { return static_cast<int>((logical + 0.5) * scale); };
    int gray = 255;
    if (line == Qt::Horizontal) {
        for (int row : DevicePixels(at.y(), scale))
            gray = std::min(gray, qGray(shot.pixel(centre(at.x()), row)));
    } else {
        for (int column : DevicePixels(at.x(), scale))
            gray = std::min(gray, qGray(shot.pixel(column, centre(at.y()))));
    }
    return gray;
}

// Each text box shows its frame along all four sides, where its contents and scroll bar meet the
// frame too: at 1.25, 1.5 and 1.75 they were drawn over the bottom line, and over the right line
// of Memo2, and a box whose top fell between two device pixels lost its top line.
TEST_F(Window, TextBoxFramesAreDrawnWhole) {
    const QPalette palette = Get<QWidget>("Memo1")->palette();
    // The frame is darker than the page and than the box's inside.
    const int frameAtMost = std::min(qGray(palette.color(QPalette::Window).rgb()),
                                     qGray(palette.color(QPalette::Base).rgb())) -
                            24;
    for (const auto& [page, memos] : {std::pair{kAnagramPage, std::vector{"Memo1", "Memo2"}},
                                      {kWordSearchPage, std::vector{"Memo3"}}}) {
        ShowPage(page);
        QApplication::processEvents();
        const QImage shot = form_->grab().toImage();
        for (const char* memo : memos) {
            QWidget* box = Get<QWidget>(memo);
            const QRect r(box->mapTo(form_.get(), QPoint(0, 0)), box->size());
            const std::string where =
                std::string(memo) + " at scale " + std::to_string(shot.devicePixelRatio());
            for (int quarter = 1; quarter <= 3; ++quarter) {
                const int x = r.left() + r.width() * quarter / 4;
                const int y = r.top() + r.height() * quarter / 4;
                EXPECT_LE(DarkestOfLine(shot, {x, r.top()}, Qt::Horizontal), frameAtMost)
                    << where << ", top";
                EXPECT_LE(DarkestOfLine(shot, {x, r.bottom()}, Qt::Horizontal), frameAtMost)
                    << where << ", bottom";
                EXPECT_LE(DarkestOfLine(shot, {r.left(), y}, Qt::Vertical), frameAtMost)
                    << where << ", left";
                EXPECT_LE(DarkestOfLine(shot, {r.right(), y}, Qt::Vertical), frameAtMost)
                    << where << ", right";
            }
        }
    }
}

// --- Failures -----------------------------------------------------------------------------------

TEST_F(Window, MissingWordListIsReportedAndTheWindowStillWorks) {
    form_.reset();
    const fakes::MissingResources missing;
    Open(missing);
    EXPECT_EQ(dialogs_.errors, QStringList{QStringLiteral("Resource ENGWORDS not found.")});
    // The error came while the window was being made, under the start-up hourglass.
    EXPECT_EQ(dialogs_.cursors, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Dictionary().Count(), 0);
    EXPECT_FALSE(Dictionary().Sorted());
    Click("Button2");
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 22"));
    EXPECT_EQ(dialogs_.errors.size(), 1);
}

TEST_F(Window, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    form_->WordLists().FreeLists();  // the finder now has no lists to work on
    Click("Button2");
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_EQ(dialogs_.errors[0], QStringLiteral("Word list 2 does not exist."));
    form_->WordLists().CreateLists();
    Click("Button2");
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 22"));
    EXPECT_EQ(dialogs_.errors.size(), 1);
}

// --- Two windows ---------------------------------------------------------------------------------

// Each window owns its word lists: a second window loads a dictionary of its own, each finds in its
// own, and closing the second leaves the first working.
TEST_F(Window, TwoWindowsSideBySideEachWithItsOwnLists) {
    fakes::RecordingDialogs secondDialogs;
    fakes::FakeClipboard secondClipboard("loop\npolo\npool\n");
    auto second =
        std::make_unique<TfrmAnagram>(Platform{secondDialogs, ProgramResources(), secondClipboard});
    second->show();
    second->findChild<QPushButton*>(QStringLiteral("btnloaddic"))->click();
    EXPECT_EQ(secondDialogs.messages, QStringList{QStringLiteral("3 words were entered")});
    EXPECT_EQ(second->WordLists()[WordListSet::kDictionary].Count(), 3);
    EXPECT_EQ(Dictionary().Count(), 61507);

    second->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("LOOP"));
    EXPECT_EQ(second->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Total= 25"));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Fill("Edit1", QStringLiteral("loop"));
    EXPECT_EQ(Text("Label1"), QString::fromStdString(Expected("LOOP", false).total));
    EXPECT_NE(Text("Label1"), QStringLiteral("Total= 25"));

    second.reset();
    Fill("Edit1", QStringLiteral("tea"));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 27"));
    EXPECT_EQ(Dictionary().Count(), 61507);
    EXPECT_TRUE(dialogs_.errors.isEmpty());
    EXPECT_TRUE(secondDialogs.errors.isEmpty());
}

// --- The clipboard exchange ---------------------------------------------------------------------

TEST_F(Window, SaveCopiesTheDictionaryAndSaysSo) {
    ShowPage(kWordSearchPage);
    Click("btnsavedic");
    ASSERT_EQ(clipboard_.TextsSet().size(), 1u);
    EXPECT_EQ(clipboard_.TextsSet()[0], Dictionary().Text());
    EXPECT_EQ(clipboard_.TextsSet()[0].size(), 634837u);
    EXPECT_EQ(dialogs_.messages,
              QStringList{QStringLiteral("Dictionary was saved into the clipboard")});
}

TEST_F(Window, LoadReplacesTheDictionaryForEveryLaterSearch) {
    ShowPage(kWordSearchPage);
    Click("Button4");  // a result from the old list
    const QString before = Memo("Memo3");
    clipboard_.HoldText("tea\r\nate\r\ncat\r\nmoment\r\ntea\r\n");
    Click("btnloaddic");
    EXPECT_EQ(dialogs_.messages, QStringList{QStringLiteral("5 words were entered")});
    EXPECT_EQ(Memo("Memo3"), before);  // nothing on the screen is redone

    Fill("Edit2", QStringLiteral("??????"));
    Click("Button4");
    EXPECT_EQ(Memo("Memo3"), QStringLiteral("MOMENT\n"));
    ShowPage(kAnagramPage);
    Fill("Edit1", QStringLiteral("tea"));
    EXPECT_EQ(Memo("Memo1"), TextBoxText(Expected("TEA", false).grouped));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 25"));  // ATE, TEA, TEA
}

// The load button splits the clipboard's text as every other load does (support/line_splits.h).
class LoadButton : public Window, public ::testing::WithParamInterface<support::LineSplitCase> {};

TEST_P(LoadButton, SplitsTheClipboardsTextIntoWords) {
    const support::LineSplitCase& c = GetParam();
    ShowPage(kWordSearchPage);
    clipboard_.HoldText(c.text);
    Click("btnloaddic");
    EXPECT_EQ(dialogs_.messages,
              QStringList{QStringLiteral("%1 words were entered").arg(c.words.size())});
    EXPECT_EQ(ItemsOf(Dictionary()), c.words);
    EXPECT_TRUE(Dictionary().Sorted());
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(LineBreaks, LoadButton, ::testing::ValuesIn(support::LineSplitCases()),
                         support::ByCaseName());

TEST_F(Window, LoadWithoutTextOnTheClipboardDoesNothing) {
    ShowPage(kWordSearchPage);
    const std::string before = Dictionary().Text();
    clipboard_.HoldNoText();
    Click("btnloaddic");
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_TRUE(dialogs_.errors.isEmpty());
    EXPECT_EQ(Dictionary().Text(), before);
}

TEST_F(Window, AClipboardThatCannotBeOpenedChangesNothing) {
    ShowPage(kWordSearchPage);
    const std::string before = Dictionary().Text();
    clipboard_.HoldText("cat\n");
    clipboard_.FailOnGet();
    Click("btnloaddic");
    clipboard_.FailOnSet();
    Click("btnsavedic");
    EXPECT_EQ(dialogs_.errors, (QStringList{QStringLiteral("Cannot open clipboard."),
                                            QStringLiteral("Cannot open clipboard.")}));
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_EQ(Dictionary().Text(), before);
    EXPECT_TRUE(Dictionary().Sorted());
}

TEST_F(Window, WithoutTheWordListALoadFromTheClipboardMakesItUsable) {
    form_.reset();
    const fakes::MissingResources missing;
    Open(missing);
    ShowPage(kWordSearchPage);
    clipboard_.HoldText("loop\npolo\npool\n");
    Click("btnloaddic");
    EXPECT_EQ(dialogs_.messages, QStringList{QStringLiteral("3 words were entered")});
    ShowPage(kAnagramPage);
    Fill("Edit1", QStringLiteral("loop"));
    EXPECT_EQ(Text("Label1"), QStringLiteral("Total= 25"));
}

// --- The text box --------------------------------------------------------------------------------

// A new text replaces what was typed, undo history and all, with the cursor at its start and no
// selection; every line break of the text shows as one, a lone CR or LF too, and each block of the
// document is told the lines it holds before it is laid out. Short texts and long ones go in on
// two ways.
TEST(TextBox, TakesLinesAsSetPlainTextWould) {
    TextBox box;
    box.resize(200, 100);
    box.show();
    QTest::keyClicks(&box, QStringLiteral("typed"));
    box.selectAll();
    std::string longText;
    while (longText.size() <= TextBox::kShortText)
        longText += "WORD\r\nLONE\rTEXT\r\n";
    const std::string_view texts[] = {"ONE\r\nTWO\nTHREE\rFOUR\r\n\r\n", "",
                                      std::string_view("A\r\r\n\n\0B", 7), longText, "TWO\r\n"};
    for (const std::string_view text : texts) {
        box.SetLatin1Lines(text);
        const std::string bytes(text);
        EXPECT_EQ(box.toPlainText(),
                  TextBoxText(text).replace(QLatin1Char('\r'), QLatin1Char('\n')))
            << bytes;
        EXPECT_EQ(box.textCursor().position(), 0) << bytes;
        EXPECT_FALSE(box.textCursor().hasSelection()) << bytes;
        EXPECT_FALSE(box.document()->isUndoAvailable()) << bytes;
        EXPECT_FALSE(box.document()->isModified()) << bytes;
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(b.lineCount(), 1 + b.text().count(QChar(QChar::LineSeparator))) << bytes;
    }
}

// --- The boxes
// ------------------------------------------------------------------------------------

TEST(ErrorBoxText, AddsAFullStopUnlessTheMessageEndsInOneOrALowerCode) {
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Cannot open clipboard")),
              QStringLiteral("Cannot open clipboard."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("List index out of bounds (3)")),
              QStringLiteral("List index out of bounds (3)"));  // ")" is below "."
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Done.")), QStringLiteral("Done."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Wait!")), QStringLiteral("Wait!"));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Slash/")), QStringLiteral("Slash/."));
    EXPECT_EQ(ErrorBoxText(QString()), QString());
}

TEST(ApplicationTitle, IsTheExecutableNameWithACapitalAndTheRestInLowerCase) {
    // The test program is window_tests: no extension to drop, a capital to make.
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Window_tests"));
}

}  // namespace
