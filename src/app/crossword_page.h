// The Crossword page: a light and a piece of clue text, and every device of cryptic wordplay's
// answers that fit, grouped by device, live on every change.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "crossword_rows.h"
#include "cryptic.h"
#include "fodder_search.h"
#include "model_reader.h"
#include "sounds.h"

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace quorvel {

class Clipboard;
class CrosswordResultsModel;
class DefinitionView;
class Dialogs;
class PatternError;
class Session;

class CrosswordPage : public QWidget {
    Q_OBJECT

  public:
    // `models`: the window's language model, read at the page's first search; it outlives the page.
    CrosswordPage(const Session& session, Dialogs& dialogs, Clipboard& clipboard,
                  ModelReader& models, QWidget* parent = nullptr);
    ~CrosswordPage() override;

    // Before the dictionary is replaced: no search may go on reading it. A search stopped so
    // starts again at ResumeSearches when the dictionary stayed as it was (a load failed).
    void StopSearches();
    void ResumeSearches();
    // After: the search runs anew over the new words.
    void WordListReplaced();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct DeviceEntry;
    static std::span<const DeviceEntry> DeviceEntries();
    // The answer chosen in the results, by device and answer.
    struct Chosen {
        Device device;
        std::string shown;
    };

    QWidget* MakeQueryPart();
    QWidget* MakeResultsPart();
    void MakeResultsView();
    void SetTabOrder();
    void Connect();

    template <typename Handler>
    void Guarded(Handler&& handler);
    const WordIndex& Index() const;
    bool English();
    // Whether the window's model tells how common the answers are: the setting's model for any
    // list, the default one for English lists.
    bool RankedByModel();

    // The handlers.
    void Search();
    // Each device's search of the text: its answers, or none when it goes on apart (anagrams).
    std::vector<CrypticAnswer> StartAnagrams(Device device, const ClueText& text,
                                             const Light& light);
    std::vector<CrypticAnswer> FindInText(Device device, const ClueText& text, const Light& light);
    std::vector<CrypticAnswer> FindSounds(Device device, const ClueText& text, const Light& light);
    void ShowRows(std::vector<AnswerRow> rows);
    void AnagramsFound(const std::vector<AnswerRow>& rows, quint64 total);
    void AnagramsFinished(quint64 total);
    // How common `row`'s rarest word is, by `model`.
    float CommonnessOf(const AnswerRow& row, const LanguageModel& model) const;
    void FillCommonness(std::vector<AnswerRow>& rows);
    void ModelRead();
    void ShowGroupsOpen(int first, int last);
    void ShowCount();
    void ShowNotes();
    void ShowLightError(const PatternError& error);
    std::optional<Chosen> ChosenAnswer() const;
    void ShowDefinition(const QModelIndex& row);
    void CopyRows();
    void SaveRows();

    const Session& session_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    // The pronouncing dictionary, read at the first homophone looked up.
    Pronunciations sounds_;
    std::optional<bool> english_;  // whether the dictionary is English, found at the first ask
    bool interrupted_ = false;     // an anagram search was stopped by StopSearches
    // The answers found by the devices of the text, and by its anagrams so far.
    std::uint64_t found_ = 0;
    std::uint64_t anagrams_ = 0;
    // A chosen anagram that the search under way may find again; its definition stays till then.
    std::optional<Chosen> awaited_;
    QString soundsNote_;  // why there are no homophones
    QString modelNote_;   // why commonness is not known

    QLineEdit* lightEdit_ = nullptr;
    QLineEdit* clueEdit_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QTreeView* resultsView_ = nullptr;
    DefinitionView* definitionView_ = nullptr;
    CrosswordResultsModel* model_ = nullptr;
    ModelReader& modelReader_;
    // Declared after the words it searches: destroyed first, it stops its search before they go.
    FodderSearch fodder_;
};

}  // namespace quorvel
