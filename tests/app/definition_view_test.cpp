// DefinitionView over the small WordNet database of the core's tests: how a word's senses are
// set, the synonyms' links followed by mouse and keyboard, and the lines for no definition and
// for WordNet missing.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <string>
#include <vector>

#include "definition_view.h"

namespace quorvel {
namespace {

// Checks the rich text a DefinitionView builds by reading its QTextDocument instead of its pixels.
// The helpers walk the document's blocks and fragments and pick out italic runs, links and
// numbered lists by their format, so a test can tell a heading, a gloss and a synonym apart. Each
// test looks a word up first and gathers fragments afterwards, since every lookup sets the text
// anew. The link tests turn a fragment's position into a point for the mouse, or walk the links
// with Tab, and listen to the signal through a spy.
const std::string kFixture = QUORVEL_WORDNET_FIXTURE;

// The view's text in runs of one format.
std::vector<QTextFragment> Fragments(const DefinitionView& view) {
    std::vector<QTextFragment> fragments;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        // A block's iterator yields one fragment per run of equal character format, so a link or
        // an italic word comes apart from the plain text around it.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            fragments.push_back(it.fragment());
    }
    return fragments;
}

QStringList ItalicTexts(const DefinitionView& view) {
    QStringList texts;
    for (const QTextFragment& fragment : Fragments(view))
        if (fragment.charFormat().fontItalic()) texts.append(fragment.text());
    return texts;
}

QStringList LinkTexts(const DefinitionView& view) {
    QStringList texts;
    for (const QTextFragment& fragment : Fragments(view))
        if (fragment.charFormat().isAnchor()) texts.append(fragment.text());
    return texts;
}

// The number of items of each numbered list, in order.
std::vector<int> NumberedListSizes(const DefinitionView& view) {
    std::vector<int> sizes;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        QTextList* list = block.textList();
        // Every item's block points to the same list, so a list is counted only at its first item:
        // two senses in one list give a single entry of 2, not two entries.
        if (list == nullptr || list->item(0) != block) continue;
        // EXPECT and not ASSERT, which returns without a value and so cannot stand in a function
        // that returns one.
        EXPECT_EQ(list->format().style(), QTextListFormat::ListDecimal);
        sizes.push_back(list->count());
    }
    return sizes;
}

QTextFragment FragmentHolding(const DefinitionView& view, const QString& text) {
    // The first match in document order wins, so the text asked for must not occur earlier, as in
    // the heading.
    for (const QTextFragment& fragment : Fragments(view))
        if (fragment.text().contains(text)) return fragment;
    // The failure is recorded but does not stop the test; the caller goes on with an empty
    // fragment.
    ADD_FAILURE() << "no fragment holds " << text.toStdString();
    return {};
}

// The middle of the link `text` on the view's viewport.
QPoint LinkCentre(DefinitionView& view, const QString& text) {
    const QTextFragment link = FragmentHolding(view, text);
    QTextCursor cursor(view.document());
    // Halfway along the link, clear of its edges: DOMESTIC DOG has 12 characters, so the cursor
    // stands 6 past its start.
    cursor.setPosition(link.position() + link.length() / 2);
    // cursorRect answers in viewport coordinates, which is why the click must go to the viewport
    // and not to the view.
    return view.cursorRect(cursor).center();
}

class DefinitionViewTest : public ::testing::Test {
  protected:
    // The window must be on the screen before a test asks where a link lies or sends it keys.
    DefinitionViewTest() {
        view.resize(600, 800);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    DefinitionView view{kFixture};
};

TEST_F(DefinitionViewTest, EachBaseFormAndPartOfSpeechWithItsNumberedSenses) {
    view.showDefinitions(QStringLiteral("running"));
    const QString text = view.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("RUNNING\n"))) << text.toStdString();
    EXPECT_EQ(ItalicTexts(view), (QStringList{QStringLiteral("noun"), QStringLiteral("verb"),
                                              QStringLiteral("adjective")}));
    EXPECT_EQ(NumberedListSizes(view), (std::vector<int>{1, 1, 1}));
    // The second lookup replaces the first: the sizes become 2 and 1, with nothing left of the
    // three lists before. The plural is found under its base form.
    view.showDefinitions(QStringLiteral("DOGS"));
    EXPECT_EQ(NumberedListSizes(view), (std::vector<int>{2, 1}));
    EXPECT_TRUE(view.toPlainText().contains(
        QStringLiteral("a dull unattractive unpleasant girl or woman")));
}

TEST_F(DefinitionViewTest, ExamplesInAQuieterColourThanTheGloss) {
    view.showDefinitions(QStringLiteral("DOG"));
    const QColor text = view.palette().color(QPalette::Text);
    const QColor base = view.palette().color(QPalette::Base);
    const QColor gloss = FragmentHolding(view, QStringLiteral("a member of the genus Canis"))
                             .charFormat()
                             .foreground()
                             .color();
    const QColor example = FragmentHolding(view, QStringLiteral("the dog barked all night"))
                               .charFormat()
                               .foreground()
                               .color();
    EXPECT_NE(example, gloss);
    // Between the text and the background, so that it reads as quieter on light and dark alike.
    const auto between = [](int x, int a, int b) { return (x - a) * (x - b) <= 0; };
    // The product is zero or negative when x lies between the two ends, whichever is larger: for
    // 100 between 0 and 255 it is 100 * -155. It is also zero at an end, so the next check rules
    // out the text's own lightness.
    EXPECT_TRUE(between(example.lightness(), text.lightness(), base.lightness()));
    EXPECT_NE(example.lightness(), text.lightness());
}

TEST_F(DefinitionViewTest, QuietColourFollowsThePalette) {
    view.showDefinitions(QStringLiteral("DOG"));
    const QColor light = FragmentHolding(view, QStringLiteral("the dog barked all night"))
                             .charFormat()
                             .foreground()
                             .color();
    QPalette dark = view.palette();
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    // No new lookup follows, so the view itself has to recolour the text it already shows.
    view.setPalette(dark);
    // Fetched again, because the fragment read before the change tells nothing of the new colours.
    const QColor onDark = FragmentHolding(view, QStringLiteral("the dog barked all night"))
                              .charFormat()
                              .foreground()
                              .color();
    EXPECT_NE(onDark, light);
    // Strictly between the black background and the white text set above.
    EXPECT_GT(onDark.lightness(), 0);
    EXPECT_LT(onDark.lightness(), 255);
}

TEST_F(DefinitionViewTest, SynonymsAreLinks) {
    view.showDefinitions(QStringLiteral("DOG"));
    // Links come in the order of the senses, and DOG itself is not among them.
    EXPECT_EQ(
        LinkTexts(view),
        (QStringList{QStringLiteral("DOMESTIC DOG"), QStringLiteral("CANIS FAMILIARIS"),
                     QStringLiteral("FRUMP"), QStringLiteral("CHASE"), QStringLiteral("TAIL")}));
}

TEST_F(DefinitionViewTest, ClickingASynonymLooksItUp) {
    QSignalSpy activated(&view, &DefinitionView::synonymActivated);
    view.showDefinitions(QStringLiteral("DOG"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      LinkCentre(view, QStringLiteral("DOMESTIC DOG")));
    // ASSERT, since reading the first emission below needs one to exist.
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toString(), QStringLiteral("DOMESTIC DOG"));
    // Nothing in the test is connected to the signal, so the view has followed the link by itself.
    EXPECT_TRUE(view.toPlainText().startsWith(QStringLiteral("DOMESTIC DOG\n")));
}

TEST_F(DefinitionViewTest, TabAndEnterFollowALink) {
    QSignalSpy activated(&view, &DefinitionView::synonymActivated);
    view.showDefinitions(QStringLiteral("GEESE"));  // one link: FATHEAD, then GOOF
    view.activateWindow();
    view.setFocus();
    // The first Tab reaches FATHEAD and the second GOOF, which Return then follows.
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toString(), QStringLiteral("GOOF"));
    EXPECT_TRUE(view.toPlainText().startsWith(QStringLiteral("GOOF\n")));
}

TEST_F(DefinitionViewTest, ALineForAWordWithoutDefinition) {
    view.showDefinitions(QStringLiteral("the"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("THE\nNo definition of THE."));
    // Latin-1 text at the edge: upper-cased as the program does, shown as typed.
    view.showDefinitions(QStringLiteral("caf\u00E9"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("CAF\u00C9\nNo definition of CAF\u00C9."));
}

TEST_F(DefinitionViewTest, EachWordOfAPhrase) {
    // The empty string at the end adds neither a heading nor a line.
    view.showDefinitionsOfWords({QStringLiteral("zebra"), QStringLiteral("the"), QString()});
    // The sense's number is the list's marker and not part of the plain text, so the gloss begins
    // without it.
    EXPECT_EQ(view.toPlainText(),
              QStringLiteral("ZEBRA\nZEBRA noun\nany of several fleet black-and-white striped "
                             "African equines\nTHE\nNo definition of THE."));
    // An empty word clears what was shown, with no line about a missing definition.
    view.showDefinitions(QString());
    EXPECT_TRUE(view.toPlainText().isEmpty());
}

// Makes its own view, as the fixture's reads the folder that exists. The missing folder is
// reported only at a lookup: the view starts empty.
TEST(DefinitionView, ALineWhenWordNetIsMissing) {
    DefinitionView view(kFixture + "/no such folder");
    EXPECT_TRUE(view.toPlainText().isEmpty());
    view.showDefinitions(QStringLiteral("DOG"));
    EXPECT_EQ(view.toPlainText(),
              QStringLiteral("Definitions need WordNet's data (the Debian package "
                             "wordnet-base), which is not in ") +
                  QString::fromStdString(kFixture) + QStringLiteral("/no such folder."));
}

}  // namespace
}  // namespace quorvel
