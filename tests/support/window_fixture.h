// The window tests' fixture: a TfrmAnagram opened on the offscreen platform with recording boxes
// and a clipboard double, and the steps a test takes on it as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <ostream>

#include "dictionary.h"
#include "fake_clipboard.h"
#include "form_main.h"
#include "recording_dialogs.h"

// Qt's texts in failure messages, as UTF-8.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace quorvel::support {

// The window's pages, as PageControl counts them.
inline constexpr int kAnagramPage = 0;
inline constexpr int kWordSearchPage = 1;
inline constexpr int kWordGamesPage = 2;
inline constexpr int kCrosswordPage = 3;

class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override { Open(); }
    void TearDown() override { form_.reset(); }

    // Opens a new window over `resources`, closing the one open before, and waits until it is the
    // active window and its start-up is over: what the first frame does not show is done once the
    // frame is on screen, the smallest size the window may be made being the last of it.
    void Open(const ResourceLookup& resources = ProgramResources()) {
        form_.reset();
        form_ = std::make_unique<TfrmAnagram>(Platform{dialogs_, resources, WindowClipboard()});
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form_->minimumSize().isEmpty(); }));
    }
    // The clipboard the window is given: the double, unless a fixture gives Qt's own.
    virtual Clipboard& WindowClipboard() { return clipboard_; }

    // The window's control of that name and class.
    template <typename T>
    T* Get(const char* name) {
        T* child = form_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QLineEdit* Edit(const char* name) { return Get<QLineEdit>(name); }
    QString Text(const char* label) { return Get<QLabel>(label)->text(); }
    QString Memo(const char* name) { return Get<QPlainTextEdit>(name)->toPlainText(); }

    // Empties a field by keyboard, as a user would.
    void ClearField(QLineEdit* field) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    void Type(QLineEdit* field, const QString& keys) {
        field->setFocus();
        QTest::keyClicks(field, keys);
    }
    // Empties the field, then types `keys` into it.
    void Fill(const char* field, const QString& keys) {
        ClearField(Edit(field));
        Type(Edit(field), keys);
    }
    void Click(const char* button) { QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton); }
    void ShowPage(int page) { Get<QTabWidget>("PageControl")->setCurrentIndex(page); }

    // The window's dictionary.
    const WordList& Dictionary() { return form_->WordLists()[WordListSet::kDictionary]; }

    fakes::RecordingDialogs dialogs_;
    fakes::FakeClipboard clipboard_;
    std::unique_ptr<TfrmAnagram> form_;
};

}  // namespace quorvel::support
