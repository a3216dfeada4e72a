// The chooser's items and what a choice asks for.
#include "word_list_chooser.h"

#include <QDir>
#include <QFileInfo>

#include "dialogs.h"
#include "numbers.h"

namespace quorvel {
namespace {

// Where Debian's word list packages put their lists.
const char* const kWordListFolder = "/usr/share/dict";
// Each item's file (empty for the built-in list), and what it stands for.
constexpr int kFileRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;

QString WordsCounted(const QString& name, std::size_t count) {
    return name + QStringLiteral(" (") + Grouped(count) + QStringLiteral(" words)");
}

}  // namespace

WordListChooser::WordListChooser(Dialogs& dialogs, std::size_t builtInCount, QWidget* parent)
    : QComboBox(parent),
      dialogs_(dialogs),
      folder_(QLatin1String(kWordListFolder)),
      builtInCount_(builtInCount),
      count_(builtInCount) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    Fill();
    connect(this, &QComboBox::activated, this, &WordListChooser::Choose);
}

void WordListChooser::SetFolder(const QString& folder) {
    folder_ = folder;
    Fill();
}

void WordListChooser::ShowLoaded(Source source, const QString& file, std::size_t count) {
    kind_ = source == Source::BuiltIn ? Kind::BuiltIn
            : source == Source::File  ? Kind::File
                                      : Kind::Clipboard;
    file_ = file;
    count_ = count;
    if (source == Source::BuiltIn) {
        builtInCount_ = count;
        setItemText(0, WordsCounted(QStringLiteral("Built-in English"), count));
    }
    ShowChosen();
}

void WordListChooser::Fill() {
    clear();
    AddItem(0, Kind::BuiltIn, WordsCounted(QStringLiteral("Built-in English"), builtInCount_), {});
    for (const QFileInfo& file :
         QDir(folder_).entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
        if (file.fileName().startsWith(QLatin1String("README"))) continue;
        AddItem(count(), Kind::File, file.fileName(), file.absoluteFilePath());
    }
    AddItem(count(), Kind::OpenFile, QStringLiteral("Open file..."), {});
    ShowChosen();
}

void WordListChooser::AddItem(int at, Kind kind, const QString& text, const QString& file) {
    insertItem(at, text, file);
    setItemData(at, static_cast<int>(kind), kKindRole);
    if (!file.isEmpty()) setItemData(at, file, Qt::ToolTipRole);
}

int WordListChooser::ItemOf(Kind kind, const QString& file) const {
    for (int item = 0; item < count(); ++item) {
        if (itemData(item, kKindRole).toInt() == static_cast<int>(kind) &&
            itemData(item, kFileRole).toString() == file)
            return item;
    }
    return -1;
}

void WordListChooser::Choose(int item) {
    const auto kind = static_cast<Kind>(itemData(item, kKindRole).toInt());
    QString file = itemData(item, kFileRole).toString();
    if (kind == Kind::OpenFile) {
        file = dialogs_.AskFileToOpen(QStringLiteral("Open a word list"));
        if (file.isEmpty()) return ShowChosen();
    }
    // The window loads it as a dropped file, and on success calls ShowLoaded; the chooser then
    // shows the list loaded, or the one before when the load failed.
    if (kind != Kind::Clipboard) Q_EMIT Chosen(file);
    ShowChosen();
}

void WordListChooser::ShowChosen() {
    int item = ItemOf(kind_, file_);
    const QString name =
        kind_ == Kind::Clipboard ? QStringLiteral("Clipboard") : QFileInfo(file_).fileName();
    if (item < 0) {  // a file from elsewhere, or the clipboard's lines: before "Open file..."
        item = count() - 1;
        AddItem(item, kind_, name, file_);
    }
    if (kind_ != Kind::BuiltIn) setItemText(item, WordsCounted(name, count_));
    setCurrentIndex(item);
}

}  // namespace quorvel
