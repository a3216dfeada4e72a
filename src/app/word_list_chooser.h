// The word games page's chooser of word lists: the built-in list, each list of a folder (Debian's
// /usr/share/dict), any file, and the list loaded now, with its number of words.
#pragma once

#include <QComboBox>
#include <QString>
#include <cstddef>

namespace quorvel {

class Dialogs;

class WordListChooser : public QComboBox {
    Q_OBJECT

  public:
    // Where the dictionary came from.
    enum class Source { BuiltIn, File, Clipboard };

    // `builtInCount`: the built-in list's number of words, which its item shows.
    WordListChooser(Dialogs& dialogs, std::size_t builtInCount, QWidget* parent = nullptr);

    // The folder whose word list files it offers (/usr/share/dict unless told).
    void SetFolder(const QString& folder);
    // The dictionary now comes from `source` (a file: `file`) and holds `count` words: shown as
    // the list chosen.
    void ShowLoaded(Source source, const QString& file, std::size_t count);

  Q_SIGNALS:
    // The user chose a word list: a file's path, or empty for the built-in list.
    void Chosen(const QString& file);

  private:
    // What an item stands for; OpenFile is "Open file...".
    enum class Kind { BuiltIn, File, Clipboard, OpenFile };

    void Fill();
    void AddItem(int at, Kind kind, const QString& text, const QString& file);
    int ItemOf(Kind kind, const QString& file) const;
    void Choose(int item);
    void ShowChosen();

    Dialogs& dialogs_;
    QString folder_;
    std::size_t builtInCount_;
    // The list loaded now.
    Kind kind_ = Kind::BuiltIn;
    QString file_;
    std::size_t count_;
};

}  // namespace quorvel
