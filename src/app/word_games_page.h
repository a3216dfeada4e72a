// The word games page: a rack search with blanks and conditions, phrase anagrams, hooks and
// crossword patterns over the window's dictionary, live on every change, results in a table.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "commonness_table.h"
#include "game_words.h"
#include "model_reader.h"
#include "phrase_search.h"
#include "word_games.h"
#include "word_list_chooser.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QTableView;

namespace quorvel {

class Clipboard;
class DefinitionView;
class Dialogs;
class PatternError;
class Session;
class WordResultsModel;
struct FoundRow;
struct LengthRange;

class WordGamesPage : public QWidget {
    Q_OBJECT

  public:
    // What the page finds.
    enum class Mode { Words, Phrases, Hooks, Pattern };

    // `builtInCount`: the built-in list's number of words, which the chooser shows.
    // `models`: the window's language model, read at the page's first search; it outlives the page.
    WordGamesPage(const Session& session, Dialogs& dialogs, Clipboard& clipboard,
                  ModelReader& models, std::size_t builtInCount, QWidget* parent = nullptr);
    ~WordGamesPage() override;

    // Before the dictionary is replaced: no search may go on reading it. A phrase search stopped
    // so starts again at ResumeSearches when the dictionary stayed as it was (a load failed).
    void StopSearches();
    void ResumeSearches();
    // After: the dictionary came from `source` (a file: `file`); the chooser shows it and the
    // search runs anew.
    void WordListReplaced(WordListChooser::Source source, const QString& file = {});
    // The folder whose word list files the chooser offers (/usr/share/dict unless told).
    void SetWordListFolder(const QString& folder);

  Q_SIGNALS:
    // The user chose a word list: a file's path, or empty for the built-in list.
    void WordListChosen(const QString& file);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct ModeEntry;
    static const ModeEntry& ModeOf(Mode mode);
    // A mode's order of its rows: by which key, which way.
    struct SortChoice {
        RowKey key;
        Qt::SortOrder order;
    };

    QWidget* MakeQueryPart();
    QLayout* MakeModeButtons();
    QWidget* MakeConditionsPart();
    QWidget* MakeResultsPart();
    void MakeResultsView();
    void FitColumns();
    void SetTabOrder();
    void Connect();

    template <typename Handler>
    void Guarded(Handler&& handler);
    const ModeEntry& CurrentMode() const;
    WordsKept Kept() const;
    const WordIndex& Index() { return words_.Index(Kept()); }
    LengthRange Lengths() const;

    // The language model: whether the list is ranked with one, the model once read (else
    // nullptr), and its read asked for at the first search.
    bool UsesModel();
    const LanguageModel* RankingModel();
    void AskForModel();

    // The handlers.
    void ShowConditions();
    void ShowColumns(const ModeEntry& mode);
    void Search();
    // Each mode's search of `input` (its letters, or its pattern): the rows found, or none when
    // it goes on apart (phrases).
    std::optional<FoundRows> FindWords(const std::string& pool);
    std::optional<FoundRows> FindPhrases(const std::string& letters);
    std::optional<FoundRows> FindHooks(const std::string& word);
    std::optional<FoundRows> FindPattern(const std::string& pattern);
    void ShowRows(FoundRows found);
    void PhrasesFound(const std::vector<FoundRow>& rows, quint64 total);
    void PhrasesFinished(quint64 total);
    void ModelReadEnded();
    void CommonnessMade(const std::vector<float>& byRank);
    void ShowCount();
    void ShowPatternError(const PatternError& error);
    void ShowDefinition(const QModelIndex& row);
    void CopyRows();
    void SaveRows();

    const Session& session_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    GameWords words_;
    std::size_t builtInCount_;
    bool interrupted_ = false;  // a phrase search was stopped by StopSearches
    // The mode shown, and each mode's own pattern text and order of rows.
    Mode shownMode_ = Mode::Words;
    std::array<QString, 4> patterns_;
    std::array<SortChoice, 4> sorts_;
    // The window's model, which the page ranks with; the table of the list's words asked for;
    // phrases shown that were ranked before the model was read.
    ModelReader& models_;
    bool tableAsked_ = false;
    bool phrasesWithoutModel_ = false;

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
    WordListChooser* wordListBox_ = nullptr;
    QFormLayout* leftForm_ = nullptr;
    QFormLayout* rightForm_ = nullptr;
    QLabel* lengthLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* modelNote_ = nullptr;
    QTableView* resultsView_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    DefinitionView* definitionView_ = nullptr;
    WordResultsModel* model_ = nullptr;
    // Declared after the words whose table it makes; the phrase search after the words it
    // searches (the model it ranks with is the window's): destroyed first, each stops its worker
    // before they go.
    CommonnessTable commonness_;
    PhraseSearch phrases_;
};

}  // namespace quorvel
