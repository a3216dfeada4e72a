// Hostile input through the window's real paths: clipboard texts that no word list would hold,
// loaded through Qt's clipboard and the load button, and fields filled to their limits with
// characters that match nothing. Each must either work or give a clear message; none may crash or
// leave the dictionary half replaced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <random>

#include "form_main.h"
#include "missing_resources.h"
#include "qt_clipboard.h"
#include "recording_dialogs.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using namespace quorvel;
using Items = std::vector<std::string>;

class HostileInput : public ::testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<TfrmAnagram>(Platform{dialogs_, ProgramResources(), clipboard_});
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    void TearDown() override { form_.reset(); }

    template <typename T>
    T* Get(const char* name) {
        return form_->findChild<T*>(QLatin1String(name));
    }
    QString Text(const char* label) { return Get<QLabel>(label)->text(); }
    void Click(const char* button) { QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton); }
    void Fill(const char* field, const QString& text) {
        QLineEdit* edit = Get<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Puts `text` on the clipboard as another program would, and presses the load button.
    void LoadFromClipboard(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Get<QTabWidget>("PageControl")->setCurrentIndex(1);
        Click("btnloaddic");
    }

    // The dictionary the load must give: the lines up to the first NUL, upper-cased, sorted.
    static Items Expected(const std::string& latin1) {
        WordList model;
        ReplaceWords(model, latin1);
        return {model.Items().begin(), model.Items().end()};
    }

    void ExpectLoaded(const Items& expected) {
        ASSERT_TRUE(dialogs_.errors.isEmpty())
            << dialogs_.errors.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(dialogs_.messages.size(), 1);
        EXPECT_EQ(dialogs_.messages[0],
                  QStringLiteral("%1 words were entered").arg(expected.size()));
        const WordList& dictionary = form_->WordLists()[1];
        EXPECT_EQ(Items(dictionary.Items().begin(), dictionary.Items().end()), expected);
        EXPECT_TRUE(dictionary.Sorted());
        // The window goes on working over whatever was loaded.
        Get<QTabWidget>("PageControl")->setCurrentIndex(0);
        Fill("Edit1", QStringLiteral("tea"));
        EXPECT_TRUE(Text("Label1").startsWith(QLatin1String("Total= ")));
    }

    fakes::RecordingDialogs dialogs_;
    QtClipboard clipboard_;
    std::unique_ptr<TfrmAnagram> form_;
};

TEST_F(HostileInput, OneLineOfTenMegabytes) {
    const std::string line(10'000'000, 'w');
    LoadFromClipboard(QString::fromLatin1(line));
    ExpectLoaded({std::string(10'000'000, 'W')});
    // The word search compares it by its first 255 characters.
    Get<QTabWidget>("PageControl")->setCurrentIndex(1);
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

    Get<QTabWidget>("PageControl")->setCurrentIndex(1);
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
