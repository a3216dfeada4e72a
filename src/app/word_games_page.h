// The word games page: a rack search with blanks and conditions, phrase anagrams, hooks and
// crossword patterns over the window's dictionary, live on every change, results in a table.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game_words.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QModelIndex;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace quorvel {

class Clipboard;
class DefinitionView;
class Dialogs;
class PatternError;
class PhraseSearch;
class Session;
class WordResultsModel;
struct FoundRow;

class WordGamesPage : public QWidget {
    Q_OBJECT

  public:
    // What the page finds.
    enum class Mode { Words, Phrases, Hooks, Pattern };
    // Where the dictionary came from; OpenFile is the chooser's "Open file...".
    enum class WordListSource { BuiltIn, File, Clipboard, OpenFile };

    WordGamesPage(const Session& session, Dialogs& dialogs, Clipboard& clipboard,
                  QWidget* parent = nullptr);
    ~WordGamesPage() override;

    // Before the dictionary is replaced: no search may go on reading it. A phrase search stopped
    // so starts again at ResumeSearches when the dictionary stayed as it was (a load failed).
    void StopSearches();
    void ResumeSearches();
    // After: the dictionary came from `source` (a file: `file`); the chooser shows it and the
    // search runs anew.
    void WordListReplaced(WordListSource source, const QString& file = {});
    // The folder whose word list files the chooser offers (/usr/share/dict unless told).
    void SetWordListFolder(const QString& folder);

  Q_SIGNALS:
    // The user chose a word list: a file's path, or empty for the built-in list.
    void WordListChosen(const QString& file);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* MakeQueryPart();
    QWidget* MakeConditionsPart();
    QWidget* MakeResultsPart();
    void SetTabOrder();
    void Connect();

    template <typename Handler>
    void Guarded(Handler&& handler);
    Mode CurrentMode() const;
    WordsKept Kept() const;
    const WordIndex& Index() { return words_.Index(Kept()); }
    static std::uint8_t LevelOf(const WordIndex& index, std::string_view word) {
        return GameWords::LevelOf(index, word);
    }

    // The handlers.
    void ShowConditions();
    void Search();
    void FindWords();
    void FindPhrases();
    void FindHooks();
    void FindPattern();
    void PhrasesFound(const std::vector<FoundRow>& rows, quint64 total);
    void PhrasesFinished(quint64 total);
    void ShowCount(std::string_view noun);
    void ShowPatternError(const PatternError& error);
    void ShowDefinition(const QModelIndex& row);
    void CopyRows();
    void SaveRows();
    void ChooseWordList(int item);
    void FillWordListChooser();
    void AddWordListItem(WordListSource source, const QString& text, const QString& file);
    int WordListItem(WordListSource source, const QString& file) const;
    void ShowWordListChosen();

    const Session& session_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    GameWords words_;
    QString wordListFolder_;
    std::size_t builtInCount_;
    // Where the dictionary came from, as WordListReplaced said, and its number of words.
    WordListSource source_ = WordListSource::BuiltIn;
    QString sourceFile_;
    std::size_t sourceCount_;
    bool interrupted_ = false;  // a phrase search was stopped by StopSearches

    QLineEdit* poolEdit_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QLineEdit* patternEdit_ = nullptr;
    QLineEdit* mustContainEdit_ = nullptr;
    QLineEdit* phraseWordsEdit_ = nullptr;
    QSpinBox* minLengthSpin_ = nullptr;
    QSpinBox* maxLengthSpin_ = nullptr;
    QSpinBox* maxWordsSpin_ = nullptr;
    QSpinBox* shortestWordSpin_ = nullptr;
    QCheckBox* useAllBox_ = nullptr;
    QComboBox* levelBox_ = nullptr;
    QComboBox* wordListBox_ = nullptr;
    QFormLayout* leftForm_ = nullptr;
    QFormLayout* rightForm_ = nullptr;
    QLabel* lengthLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QTableView* resultsView_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    DefinitionView* definitionView_ = nullptr;
    WordResultsModel* model_ = nullptr;
    PhraseSearch* phrases_ = nullptr;
};

// The searches of the page stopped while the dictionary is replaced, for a scope.
class SearchesStopped {
  public:
    explicit SearchesStopped(WordGamesPage& page) : page_(page) { page_.StopSearches(); }
    ~SearchesStopped() { page_.ResumeSearches(); }
    SearchesStopped(const SearchesStopped&) = delete;
    SearchesStopped& operator=(const SearchesStopped&) = delete;

  private:
    WordGamesPage& page_;
};

}  // namespace quorvel
