// Word list files dropped onto the window, with the drag events as Qt brings them from the system:
// what is loaded, what is refused while it is dragged, and what an unreadable file leaves behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "dictionary.h"
#include "file_bytes.h"
#include "list_items.h"
#include "system_drag.h"
#include "window_fixture.h"

namespace {

using namespace quorvel;
using fakes::DragAnswer;
using support::Items;
using support::kAnagramPage;
using support::kWordSearchPage;

// What a file manager offers for a drag of files.
constexpr Qt::DropActions kFileActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// A drag of files as file managers make it: the addresses, and the same as text, which an edit
// field would take if nothing stopped it.
std::unique_ptr<QMimeData> FilesData(const QList<QUrl>& urls) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    QStringList lines;
    for (const QUrl& url : urls)
        lines << url.toString();
    data->setText(lines.join(QLatin1Char('\n')));
    return data;
}

// `text` as a UTF-16 file with the little-endian byte-order mark.
QByteArray Utf16LittleEndian(std::u16string_view text) {
    QByteArray bytes("\xFF\xFE");
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

std::unique_ptr<QMimeData> TextData(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

class Drop : public support::WindowFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        WindowFixture::SetUp();
        // Results on both pages, so that a change to them would show.
        Get<QPushButton>("Button2")->click();
        ShowPage(kWordSearchPage);
        Get<QPushButton>("Button4")->click();
        ShowPage(kAnagramPage);
    }
    void TearDown() override {
        drag_.reset();  // it points at the window
        WindowFixture::TearDown();
    }

    QWidget* Spot(const char* name) { return Get<QWidget>(name); }
    Items DictionaryItems() { return support::ItemsOf(Dictionary()); }

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Everything of the window that a user sees or works with, the dictionary aside.
    std::vector<std::string> Screen() {
        std::vector<std::string> seen;
        auto add = [&](const QObject* o, const QString& what) {
            seen.push_back((o->objectName() + QLatin1Char('=') + what).toStdString());
        };
        for (const QLineEdit* e : form_->findChildren<QLineEdit*>())
            add(e, e->text());
        for (const QLabel* l : form_->findChildren<QLabel*>())
            add(l, l->text());
        for (const QPlainTextEdit* m : form_->findChildren<QPlainTextEdit*>())
            add(m, m->toPlainText());
        for (const QAbstractButton* b : form_->findChildren<QAbstractButton*>())
            add(b, b->isChecked() ? QStringLiteral("checked") : QString());
        add(form_.get(), QString::number(Get<QTabWidget>("PageControl")->currentIndex()));
        const QWidget* focus = QApplication::focusWidget();
        seen.push_back("focus=" + (focus ? focus->objectName().toStdString() : std::string()));
        return seen;
    }

    // A drag of `data` from another program reaching the window over the middle of `spot`.
    DragAnswer Enter(QWidget* spot, const QMimeData& data, Qt::DropActions actions = kFileActions) {
        drag_ = std::make_unique<fakes::SystemDrag>(*form_, data, actions);
        return drag_->Enter(*spot);
    }
    void Leave() { drag_->Leave(); }
    // The button released where the drag was taken; then what the drop started has its turn.
    void DropHere() {
        drag_->Drop();
        QCoreApplication::processEvents();
    }
    // A whole drag and drop of `data` onto `spot`; whether the window took it.
    bool DragAndDrop(QWidget* spot, const QMimeData& data) {
        if (!Enter(spot, data).moved) {
            Leave();
            return false;
        }
        DropHere();
        return true;
    }

    QTemporaryDir folder_;
    std::unique_ptr<fakes::SystemDrag> drag_;
};

// --- Files that load ----------------------------------------------------------------------------

struct FileCase {
    const char* name;
    QByteArray bytes;
    Items items;
    QString patternFound;  // what the pattern CAF? then lists
};

using support::PrintTo;

class DroppedFile : public Drop, public ::testing::WithParamInterface<FileCase> {};

// The file's words replace the dictionary as a load from the clipboard does (upper-cased, the
// accented letters too), the message says how many, and every later search runs over them; the
// results on the screen stay until then.
TEST_P(DroppedFile, ReplacesTheDictionaryAndSaysHowManyWords) {
    const FileCase& c = GetParam();
    const auto data = FilesData({QUrl::fromLocalFile(Write(QStringLiteral("words.txt"), c.bytes))});
    const std::vector<std::string> before = Screen();

    const DragAnswer answer = Enter(Spot("Memo2"), *data);
    EXPECT_TRUE(answer.entered);
    ASSERT_TRUE(answer.moved);
    EXPECT_EQ(answer.action, Qt::CopyAction);  // never a move: the file stays where it is
    DropHere();

    EXPECT_EQ(dialogs_.messages,
              QStringList{QString::number(c.items.size()) + QStringLiteral(" words were entered")});
    EXPECT_TRUE(dialogs_.errors.isEmpty());
    EXPECT_EQ(DictionaryItems(), c.items);
    EXPECT_TRUE(Dictionary().Sorted());
    EXPECT_EQ(Dictionary().DuplicatesPolicy(), Duplicates::Ignore);
    EXPECT_EQ(Screen(), before);

    Get<QLineEdit>("Edit1")->setText(QStringLiteral("LOOP"));  // the finder over the new words
    EXPECT_EQ(Get<QPlainTextEdit>("Memo1")->toPlainText().simplified(),
              QStringLiteral("2) 3) 4) LOOP POLO POOL 5) 6) 7) 8) 9) 10) 11) 12)"));
    EXPECT_EQ(Get<QLabel>("Label1")->text(), QStringLiteral("Total= 25"));
    ShowPage(kWordSearchPage);
    Get<QLineEdit>("Edit2")->setText(QStringLiteral("CAF?"));
    Get<QPushButton>("Button4")->click();
    EXPECT_EQ(Get<QPlainTextEdit>("Memo3")->toPlainText(), c.patternFound);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, DroppedFile,
    ::testing::Values(FileCase{"Utf8",
                               QByteArray("caf\xC3\xA9\nloop\npolo\npool\nth\xC3\xA9\n"),
                               {"CAF\xC9", "LOOP", "POLO", "POOL", "TH\xC9"},
                               QStringLiteral("CAF\u00c9\n")},
                      FileCase{"Latin1WithCrLf",
                               QByteArray("pool\r\ncaf\xE9\r\npolo\r\nloop\r\nna\xEFve\r\n"),
                               {"CAF\xC9", "LOOP", "NA\xCFVE", "POLO", "POOL"},
                               QStringLiteral("CAF\u00c9\n")},
                      FileCase{"Utf16LittleEndianBeyondLatin1",
                               Utf16LittleEndian(u"loop\npool\npolo\ncaf\u00e9\n\u0153uvre\n"),
                               {"?UVRE", "CAF\xC9", "LOOP", "POLO", "POOL"},
                               QStringLiteral("CAF\u00c9\n")}),
    support::ByCaseName());

// A file is taken wherever it is dropped, on either page: over a label, a button or a box, and over
// the edit fields and text boxes, whose own drops are text (a field keeps its letters).
TEST_F(Drop, IsTakenAnywhereOnEitherPage) {
    const QString path = Write(QStringLiteral("words.txt"), "tea\neat\nate\n");
    const auto data = FilesData({QUrl::fromLocalFile(path)});
    const struct {
        int page;
        const char* spot;
    } spots[] = {{0, "Label2"},   {0, "cbinteractive"}, {0, "Edit1"}, {0, "Memo1"}, {0, "Memo2"},
                 {1, "rgoption"}, {1, "btnloaddic"},    {1, "Edit2"}, {1, "Edit3"}, {1, "Memo3"}};
    for (const auto& s : spots) {
        SCOPED_TRACE(s.spot);
        ShowPage(s.page);
        const std::vector<std::string> before = Screen();
        dialogs_.messages.clear();
        EXPECT_TRUE(DragAndDrop(Spot(s.spot), *data));
        EXPECT_EQ(dialogs_.messages, QStringList{QStringLiteral("3 words were entered")});
        EXPECT_EQ(DictionaryItems(), (Items{"ATE", "EAT", "TEA"}));
        EXPECT_EQ(Screen(), before);
        ShowPage(kAnagramPage);
        form_->WordLists().LoadBuiltInWords(ProgramResources());  // the next spot sees a change
    }
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

// --- Drags that are refused ---------------------------------------------------------------------

struct RefusedCase {
    const char* name;
    // What is dragged, made from the test's folder and a file in it.
    std::function<std::unique_ptr<QMimeData>(const QString& folder, const QString& file)> data;
};

class RefusedDrag : public Drop, public ::testing::WithParamInterface<RefusedCase> {};

// Refused at the drag's enter, so the system shows that it cannot be dropped, over a button, over a
// text box and over an edit field alike; nothing changes.
TEST_P(RefusedDrag, IsRefusedAtItsEnterAndChangesNothing) {
    const QString file = Write(QStringLiteral("words.txt"), "tea\neat\n");
    const auto data = GetParam().data(folder_.path(), file);
    const Items dictionary = DictionaryItems();
    const std::vector<std::string> before = Screen();
    for (const char* spot : {"Button2", "Memo1", "Edit1"}) {
        SCOPED_TRACE(spot);
        const DragAnswer answer = Enter(Spot(spot), *data);
        EXPECT_FALSE(answer.entered);
        EXPECT_FALSE(answer.moved);
        Leave();
    }
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_TRUE(dialogs_.errors.isEmpty());
    EXPECT_EQ(DictionaryItems(), dictionary);
    EXPECT_EQ(Screen(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, RefusedDrag,
    ::testing::Values(
        RefusedCase{"Folder",
                    [](const QString& folder, const QString&) {
                        return FilesData({QUrl::fromLocalFile(folder)});
                    }},
        RefusedCase{"TwoFiles",
                    [](const QString&, const QString& file) {
                        return FilesData({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)});
                    }},
        RefusedCase{"AFileAndARemoteAddress",
                    [](const QString&, const QString& file) {
                        return FilesData({QUrl::fromLocalFile(file),
                                          QUrl(QStringLiteral("https://example.org/words.txt"))});
                    }}),
    support::ByCaseName());

// The window only reads the file: a drag that offers to move it, and not to copy it, is refused, so
// that the program it comes from never takes it away.
TEST_F(Drop, AFileOfferedOnlyToBeMovedIsRefused) {
    const auto data = FilesData({QUrl::fromLocalFile(Write(QStringLiteral("words.txt"), "tea\n"))});
    EXPECT_FALSE(Enter(Spot("Memo2"), *data, Qt::MoveAction).entered);
    Leave();
    const DragAnswer answer = Enter(Spot("Memo2"), *data, Qt::MoveAction | Qt::CopyAction);
    EXPECT_TRUE(answer.moved);
    EXPECT_EQ(answer.action, Qt::CopyAction);
    Leave();
}

// Text and remote addresses are no files of this computer: the window refuses them, and its edit
// fields and text boxes take them as text, as they always did.
TEST_F(Drop, TextAndRemoteAddressesAreRefusedByTheWindowAndLeftToTextFields) {
    const auto text = TextData(QStringLiteral("loop"));
    auto link = std::make_unique<QMimeData>();  // a link as a web browser offers it
    link->setUrls({QUrl(QStringLiteral("https://example.org/words.txt"))});
    link->setText(QStringLiteral("https://example.org/words.txt"));
    const Items dictionary = DictionaryItems();
    for (const QMimeData* data : {text.get(), link.get()}) {
        SCOPED_TRACE(data->text().toStdString());
        for (const char* spot : {"Button2", "cbinteractive", "Label1"}) {
            SCOPED_TRACE(spot);
            EXPECT_FALSE(Enter(Spot(spot), *data, Qt::CopyAction).entered);
            Leave();
        }
        EXPECT_TRUE(Enter(Spot("Memo1"), *data, Qt::CopyAction).moved);
        Leave();
    }
    QLineEdit* field = Get<QLineEdit>("Edit1");
    field->setText(QString());
    ASSERT_TRUE(DragAndDrop(field, *text));
    EXPECT_EQ(field->text(), QStringLiteral("LOOP"));
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_EQ(DictionaryItems(), dictionary);
}

// --- Files that cannot be read ------------------------------------------------------------------

// A file taken while it was dragged but gone, or become a folder, or refused by the system when it
// is read, or not a word list (a program, an endless stream, more than 1 GiB): the standard error
// box names the file and the reason, and the dictionary stays as it was.
TEST_F(Drop, AFileThatCannotBeReadGivesTheErrorBoxAndChangesNothing) {
    struct UnreadableCase {
        const char* name;
        QString file;
        std::function<void(const QString&)> afterEnter;
        QString reason;
    };
    const auto remove = [](const QString& f) { QFile::remove(f); };
    std::vector<UnreadableCase> cases = {
        {"gone", Write(QStringLiteral("gone.txt"), "x\n"), remove,
         QStringLiteral("No such file or directory")},
        {"gone, with an accented name", Write(QStringLiteral("mots-\u00e9t\u00e9.txt"), "x\n"),
         remove, QStringLiteral("No such file or directory")},
        {"become a folder", Write(QStringLiteral("folder"), "x\n"),
         [](const QString& f) {
             QFile::remove(f);
             QDir().mkdir(f);
         },
         QStringLiteral("Is a directory")},
        // Reading a process's memory from its first address fails, for the superuser too.
        {"refused when read", QStringLiteral("/proc/self/mem"), [](const QString&) {},
         QStringLiteral("Input/output error")},
        {"a program",
         Write(QStringLiteral("program"), QByteArray("\x7F"
                                                     "ELF\x02\x01\x01\0\0\0\0loop\n",
                                                     15)),
         [](const QString&) {}, QStringLiteral("not a text file")},
        {"endless zeros", QStringLiteral("/dev/zero"), [](const QString&) {},
         QStringLiteral("not a text file")},
        // A sparse file: it takes no room on the disk, and it is refused before it is read.
        {"larger than 1 GiB", Write(QStringLiteral("huge.txt"), "x\n"),
         [](const QString& f) { QFile(f).resize(static_cast<qint64>(kFileSizeLimit) + 1); },
         QStringLiteral("larger than 1 GiB")},
    };
    if (::geteuid() != 0) {  // the superuser reads a file whatever its permissions
        cases.push_back({"no permission", Write(QStringLiteral("locked.txt"), "x\n"),
                         [](const QString& f) { QFile::setPermissions(f, {}); },
                         QStringLiteral("Permission denied")});
    }
    const std::string dictionary = Dictionary().Text();
    const std::vector<std::string> before = Screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.errors.clear();
        const auto data = FilesData({QUrl::fromLocalFile(c.file)});
        ASSERT_TRUE(Enter(Spot("Memo2"), *data).moved);
        c.afterEnter(c.file);
        DropHere();
        EXPECT_EQ(dialogs_.errors,
                  QStringList{c.file + QStringLiteral(": ") + c.reason + QLatin1Char('.')});
        EXPECT_TRUE(dialogs_.messages.isEmpty());
        EXPECT_EQ(Dictionary().Text(), dictionary);
        EXPECT_TRUE(Dictionary().Sorted());
        EXPECT_EQ(Screen(), before);
    }
}

}  // namespace
