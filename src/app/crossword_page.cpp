// The Crossword page: its controls laid out, one table of its devices (what each reads, how it is
// found), and handlers that read the controls, call the core's devices and show their answers.
#include "crossword_page.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

#include "answer_order.h"
#include "clipboard.h"
#include "crossword_results_model.h"
#include "definition_view.h"
#include "dialogs.h"
#include "key_input.h"
#include "latin1.h"
#include "latin1_text.h"
#include "match.h"
#include "numbers.h"
#include "page_parts.h"
#include "phrase.h"
#include "query_rules.h"
#include "ranking.h"
#include "session.h"

namespace quorvel {
namespace {

// Column `column` as wide as `widest` in the view's font, or as its title and the sort mark.
void FixColumnFor(QTreeView* view, int column, const QString& widest = {}) {
    FixColumn(view->header(), column, view->fontMetrics().horizontalAdvance(widest));
}

}  // namespace

// What one device is on the page: what its row says when pointed at, and how it is found. The one
// place where the page's devices are listed, in the order their groups show.
struct CrosswordPage::DeviceEntry {
    Device device;
    const char* tip;
    // A pointer to a member function, so that Search can run every device through one loop. The
    // signature is shared, and a finder that serves a single device ignores the first argument.
    std::vector<CrypticAnswer> (CrosswordPage::*find)(Device device, const ClueText& text,
                                                      const Light& light);
};

std::span<const CrosswordPage::DeviceEntry> CrosswordPage::DeviceEntries() {
    // Built at the first call and kept for the program's life, so the span returned stays valid.
    // The order here is also the order in which Search runs the finders and gathers their rows.
    static const DeviceEntry kEntries[] = {
        {Device::Anagram,
         "The letters of a run of the clue's words rearranged (with a light, the runs of as many "
         "letters as its squares), found beside the window as you type",
         &CrosswordPage::StartAnagrams},
        {Device::Hidden, "Letters in a row across a break between the clue's words",
         &CrosswordPage::FindInText},
        {Device::HiddenReversed,
         "Letters in a row across a break between the clue's words, read backwards",
         &CrosswordPage::FindInText},
        {Device::Alternate, "The odd or the even letters of a run of the clue's words",
         &CrosswordPage::FindInText},
        {Device::FirstLetters, "The first letters of a run of the clue's words",
         &CrosswordPage::FindInText},
        {Device::LastLetters, "The last letters of a run of the clue's words",
         &CrosswordPage::FindInText},
        {Device::Reversal, "A run of the clue's words read backwards", &CrosswordPage::FindInText},
        {Device::SoundsLike,
         "The words that sound like a word of the clue, by the CMU pronouncing dictionary",
         &CrosswordPage::FindSounds},
    };
    return kEntries;
}

CrosswordPage::CrosswordPage(const Session& session, Dialogs& dialogs, Clipboard& clipboard,
                             ModelReader& models, QWidget* parent)
    : QWidget(parent),
      session_(session),
      dialogs_(dialogs),
      clipboard_(clipboard),
      modelReader_(models) {
    setObjectName(QStringLiteral("crosswordPage"));
    // Made before the parts, since MakeResultsView hands it to the view.
    model_ = new CrosswordResultsModel(this);
    for (const DeviceEntry& entry : DeviceEntries())
        model_->SetDeviceToolTip(entry.device, QLatin1String(entry.tip));
    auto* page = new QVBoxLayout(this);
    page->addWidget(MakeQueryPart());
    page->addWidget(MakeResultsPart(), 1);
    // These two come last: the tab order needs the widgets in one window, which the layout above
    // has seen to, and Connect needs each control and the view's selection model.
    SetTabOrder();
    Connect();
}

// The anagram search, the last member, stops and joins its worker before anything it reads goes;
// the model's reader waits for a read under way.
CrosswordPage::~CrosswordPage() = default;

// --- The controls -------------------------------------------------------------------------------

QWidget* CrosswordPage::MakeQueryPart() {
    auto* part = new QWidget;
    auto* form = new QFormLayout(part);
    form->setContentsMargins(0, 0, 0, 0);
    lightEdit_ = Named(new UpperCaseEdit, "lightEdit", "Light",
                       "The answer's squares: ? an empty square, the letters already in, [ABC] one "
                       "of these, @ a vowel, # a consonant; a blank between words, - between the "
                       "parts of a hyphenated word. Or its enumeration alone: (5,5), 4-4. Empty: "
                       "answers of any length");
    lightEdit_->setMaxLength(static_cast<int>(kSpellTextLimit));
    lightEdit_->setClearButtonEnabled(true);
    lightEdit_->setPlaceholderText(QStringLiteral("?A??? ?O???, (5,5), 4-4; empty for any"));
    form->addRow(BuddyLabel("&Light:", lightEdit_), lightEdit_);
    clueEdit_ = Named(new QLineEdit, "clueEdit", "Clue",
                      "The wordplay of the clue, or all of it: every device reads it (anagrams "
                      "of its runs of words, hidden words, alternate, first and last letters, "
                      "reversals, homophones)");
    clueEdit_->setMaxLength(static_cast<int>(kClueLetterLimit));
    clueEdit_->setClearButtonEnabled(true);
    clueEdit_->setPlaceholderText(QStringLiteral("the clue's wordplay, as it is written"));
    form->addRow(BuddyLabel("&Clue:", clueEdit_), clueEdit_);
    return part;
}

QWidget* CrosswordPage::MakeResultsPart() {
    auto* part = new QWidget;
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* above = new QHBoxLayout;
    countLabel_ = Named(new QLabel, "countLabel", "How many were found",
                        "How many answers the devices found; only the first 100,000 anagrams "
                        "are shown");
    countLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    above->addWidget(countLabel_, 1);
    saveButton_ = Named(new QPushButton(QStringLiteral("Sa&ve...")), "saveButton", "Save",
                        "Writes the answers to a text file, one a line");
    above->addWidget(saveButton_);
    layout->addLayout(above);
    noteLabel_ = NoteLabel("noteLabel", "Notes", "What some devices lack");
    layout->addWidget(noteLabel_);

    MakeResultsView();
    // WordNet opens at the first row chosen, never before.
    definitionView_ = Named(new DefinitionView, "definitionView", "Definition",
                            "What the chosen answer's words mean, from WordNet; a synonym's link "
                            "looks that word up");
    definitionView_->setPlaceholderText(QStringLiteral("Choose an answer to see what it means"));
    // The definition below the answers, which take the page's width for their five columns.
    layout->addWidget(ResultsAndDefinition(resultsView_, definitionView_, Qt::Vertical, 3), 1);
    return part;
}

void CrosswordPage::MakeResultsView() {
    resultsView_ = Named(new QTreeView, "resultsView", "Answers",
                         "The answers under their devices: Ctrl+A selects all, Ctrl+C copies, a "
                         "header sorts each device's answers");
    resultsView_->setModel(model_);
    resultsView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows of one height need no measuring: 100,000 of them stay light.
    resultsView_->setUniformRowHeights(true);
    // Turning sorting on sorts at once by whatever section the header has marked, so the starting
    // column and direction are set after it.
    resultsView_->setSortingEnabled(true);
    resultsView_->sortByColumn(static_cast<int>(AnswerKey::Answer), Qt::AscendingOrder);
    resultsView_->setWordWrap(false);
    resultsView_->setTextElideMode(Qt::ElideMiddle);
    QHeaderView* header = resultsView_->header();
    // A tree's header stretches its last section unless told not to, which would take width from
    // the two columns meant to share what is left.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(static_cast<int>(AnswerKey::Answer), QHeaderView::Stretch);
    header->setSectionResizeMode(static_cast<int>(AnswerKey::Source), QHeaderView::Stretch);
    // The other columns as wide as their widest text, so that the answer and its source have the
    // rest; fitting them to their contents would measure every row of every search.
    FixColumnFor(resultsView_, static_cast<int>(AnswerKey::Device),
                 FromLatin1(DeviceName(Device::Alternate)));
    FixColumnFor(resultsView_, static_cast<int>(AnswerKey::Level));
    FixColumnFor(resultsView_, static_cast<int>(AnswerKey::Common), QStringLiteral("00000"));
    header->setMinimumSectionSize(header->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 3);
    AddCopyAndSelectAll(resultsView_, [this] { Guarded([this] { CopyRows(); }); });
}

void CrosswordPage::SetTabOrder() {
    QWidget* order[] = {lightEdit_, clueEdit_, saveButton_, resultsView_, definitionView_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Runs once, after the view has its model: setModel gives the view a new selection model, and a
// connection made to an earlier one would never hear of a chosen row.
void CrosswordPage::Connect() {
    auto search = [this] { Guarded([this] { Search(); }); };
    // Each keystroke in either field starts the whole search again, so what Search does on the
    // window's thread must stay quick; the anagrams, the long part, go to fodder_.
    for (QLineEdit* field : {lightEdit_, clueEdit_})
        connect(field, &QLineEdit::textChanged, this, search);
    // A device's row comes open, across the columns, however it comes.
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this] { ShowGroupsOpen(0, model_->rowCount() - 1); });
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                // Only a device's row has no parent. Answers added under a device arrive here too,
                // with a valid parent, and need no opening.
                if (!parent.isValid()) ShowGroupsOpen(first, last);
            });
    connect(resultsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Guarded([&] { ShowDefinition(current); }); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { Guarded([this] { SaveRows(); }); });
    connect(&fodder_, &FodderSearch::Found, this, &CrosswordPage::AnagramsFound);
    connect(&fodder_, &FodderSearch::Finished, this, &CrosswordPage::AnagramsFinished);
    connect(&fodder_, &FodderSearch::Failed, this,
            [this](const QString& error) { dialogs_.ShowError(ErrorBoxText(error)); });
    connect(&modelReader_, &ModelReader::ReadEnded, this, &CrosswordPage::ModelRead);
    if (modelReader_.Ended()) ModelRead();  // read for another page already
}

template <typename Handler>
void CrosswordPage::Guarded(Handler&& handler) {
    RunGuarded(dialogs_, std::forward<Handler>(handler));
}

const WordIndex& CrosswordPage::Index() const {
    return session_.Index();
}

// Worked out at the first question and then remembered, since it is asked again for each search
// and each batch of anagrams. The answer belongs to one word list: WordListReplaced must forget
// it.
bool CrosswordPage::English() {
    if (!english_) english_ = IsEnglishList(Index());
    return *english_;
}

// Asked before the model's read is requested, before commonness is filled in and before the
// model's note is shown, so that a list the model does not rank has none of the three.
bool CrosswordPage::RankedByModel() {
    return modelReader_.RanksList(English());
}

void CrosswordPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    lightEdit_->setFocus();
}

// --- The handlers -------------------------------------------------------------------------------

void CrosswordPage::Search() {
    // Stopped before the fields are even read, so that neither early return below leaves a search
    // for the old clue running, and its count is not added to the new one.
    fodder_.Stop();
    anagrams_ = 0;
    const std::string clue = UpperCaseLatin1(ToLatin1(clueEdit_->text()));
    // Trimmed, so that a light of blanks alone counts as empty and puts no limit on the answers.
    const std::string typedLight = ToLatin1(lightEdit_->text().trimmed());
    Light light;
    try {
        if (!typedLight.empty()) light = Light::Parse(typedLight);
    } catch (const PatternError& e) {
        // The light is judged before the clue, so a malformed one is reported even while the clue
        // is still empty.
        return ShowLightError(e);
    }
    // Nothing to search: the old answers go, and the label is left blank rather than saying that
    // none were found.
    if (PhraseLetterCount(clue) == 0) {
        found_ = 0;
        ShowRows({});
        return countLabel_->clear();
    }
    // The read is first asked for when there is a clue to search. Rows shown before it ends get
    // their commonness later, from ModelRead.
    if (RankedByModel()) modelReader_.Read();
    const ClueText text(clue);
    std::vector<AnswerRow> rows;
    // This loop also starts the anagram search, and it has to run before ShowRows, which asks
    // whether that search is running to decide if a chosen anagram may still come back.
    for (const DeviceEntry& entry : DeviceEntries()) {
        for (const CrypticAnswer& answer : (this->*entry.find)(entry.device, text, light))
            rows.push_back(MakeAnswerRow(Index(), light, answer));
    }
    // Counted before the rows are moved away. Anagrams are not in it; they have their own count.
    found_ = rows.size();
    ShowRows(std::move(rows));
    ShowCount();
}

std::vector<CrypticAnswer> CrosswordPage::StartAnagrams(Device /*device*/, const ClueText& text,
                                                        const Light& light) {
    fodder_.Start(Index(), text, light);
    // No rows yet: they come in batches through AnagramsFound, while the other devices' answers
    // are already on the page.
    return {};
}

std::vector<CrypticAnswer> CrosswordPage::FindInText(Device device, const ClueText& text,
                                                     const Light& light) {
    // Serves the six devices whose answers are read straight off the clue's letters or words; here
    // the device argument matters.
    return FindDevice(Index(), device, text, light);
}

std::vector<CrypticAnswer> CrosswordPage::FindSounds(Device /*device*/, const ClueText& text,
                                                     const Light& light) {
    try {
        // Cleared before each try, so the note goes once the pronunciations can be read. Their
        // absence is caught here and not in Guarded, since it must cost only this device's
        // answers, not the whole search.
        soundsNote_.clear();
        return FindSoundsLike(Index(), sounds_, text, light);
    } catch (const PronunciationsMissing& missing) {
        soundsNote_ = QStringLiteral("Sounds like: ") + QString::fromLocal8Bit(missing.what());
        return {};
    }
}

void CrosswordPage::ShowRows(std::vector<AnswerRow> rows) {
    // The answer whose words are defined stays chosen when the new answers hold it; an anagram
    // may come again as the search goes on. Otherwise the definition goes with it.
    const std::optional<Chosen> chosen = awaited_ ? awaited_ : ChosenAnswer();
    // The choice has to be read before SetRows, which takes away the rows the current index points
    // into. An awaited choice goes first because it has no row: when a second letter is typed
    // before the anagram has come back, the view alone would have forgotten it.
    awaited_.reset();
    FillCommonness(rows);
    model_->SetRows(std::move(rows));
    ShowNotes();
    if (!chosen) return;
    if (const QModelIndex row = model_->IndexOf(chosen->device, chosen->shown); row.isValid()) {
        // Making the row current also brings its definition, through currentRowChanged.
        resultsView_->setCurrentIndex(row);
    } else if (chosen->device == Device::Anagram && fodder_.Running()) {
        // Not among the first rows, but the search has only begun: the definition stays on show
        // until AnagramsFound meets the answer or AnagramsFinished gives it up.
        awaited_ = chosen;
    } else {
        definitionView_->clear();
    }
}

void CrosswordPage::AnagramsFound(const std::vector<AnswerRow>& rows, quint64 total) {
    // The total is a running one for the whole search, so it replaces the count and is not added
    // to it. It can be larger than the number of rows handed over.
    anagrams_ = total;
    // Copied, because the signal's rows are constant and their commonness is still to be written.
    std::vector<AnswerRow> added = rows;
    FillCommonness(added);
    model_->AddRows(std::move(added));
    if (awaited_) {
        if (const QModelIndex row = model_->IndexOf(awaited_->device, awaited_->shown);
            row.isValid()) {
            // Forgotten once found, so that later batches do not pull the view back from a row the
            // user has since chosen.
            awaited_.reset();
            resultsView_->setCurrentIndex(row);
        }
    }
    ShowCount();
}

void CrosswordPage::AnagramsFinished(quint64 total) {
    anagrams_ = total;
    // The search is over and the awaited anagram never came, so its definition no longer belongs
    // to any answer shown.
    if (std::exchange(awaited_, std::nullopt)) definitionView_->clear();
    ShowCount();
}

// Both FillCommonness and ModelRead take the figure from here, so a row shows the same one whether
// it came before or after the model was read.
float CrosswordPage::CommonnessOf(const AnswerRow& row, const LanguageModel& model) const {
    return static_cast<float>(
        AnswerOccurrencesPerMillion(Index(), model, row.ranks).value_or(kNoCommonness));
}

void CrosswordPage::FillCommonness(std::vector<AnswerRow>& rows) {
    const LanguageModel* model = modelReader_.Model();
    // Without a model the rows are left as they were made; ModelRead fills in those on the page
    // when the read ends.
    if (model == nullptr || !RankedByModel()) return;
    for (AnswerRow& row : rows)
        row.common = CommonnessOf(row, *model);
}

void CrosswordPage::ModelRead() {
    modelNote_.clear();
    if (const LanguageModel* model = modelReader_.Model()) {
        // The function handed over refers to this call's own variables, so it may be used only
        // until ModelRead returns.
        if (RankedByModel())
            model_->SetCommonness([&](const AnswerRow& row) { return CommonnessOf(row, *model); });
    } else {
        // Kept even when the present list is not one the model ranks: ShowNotes decides at each
        // showing, so the note can appear after a change of list.
        modelNote_ = QStringLiteral("Common: ") + modelReader_.Why();
    }
    ShowNotes();
}

// Both ends are included. A reset to an empty model gives 0 to -1, and the loop does nothing.
void CrosswordPage::ShowGroupsOpen(int first, int last) {
    for (int row = first; row <= last; ++row) {
        resultsView_->setFirstColumnSpanned(row, {}, true);
        resultsView_->expand(model_->index(row, 0));
    }
}

void CrosswordPage::ShowCount() {
    const std::uint64_t found = found_ + anagrams_;
    if (fodder_.Running()) {
        countLabel_->setText(QStringLiteral("Searching anagrams... ") + Grouped(found) +
                             QStringLiteral(" answers so far"));
    } else {
        // The total and the rows held can differ: with 12 other answers and 150,000 anagrams the
        // total is 150,012, but only 100,012 are in the model.
        countLabel_->setText(FoundCount(found, model_->AnswerCount(), "answer"));
    }
}

void CrosswordPage::ShowNotes() {
    QStringList notes;
    if (!soundsNote_.isEmpty()) notes << soundsNote_;
    // Commonness is asked of the model only for the lists it ranks.
    if (!modelNote_.isEmpty() && RankedByModel()) notes << modelNote_;
    noteLabel_->setText(notes.join(QLatin1Char('\n')));
    noteLabel_->setVisible(!notes.isEmpty());
}

void CrosswordPage::ShowLightError(const PatternError& error) {
    // Said beside the results, not in a box: a light is malformed while it is being typed.
    found_ = 0;
    // Search has already stopped the anagrams, so a chosen answer has nothing to wait for and its
    // definition is cleared with the rows.
    ShowRows({});
    countLabel_->setText(QStringLiteral("Light: ") + QString::fromLatin1(error.what()));
}

std::optional<CrosswordPage::Chosen> CrosswordPage::ChosenAnswer() const {
    const AnswerRow* row = model_->RowAt(resultsView_->currentIndex());
    if (row == nullptr) return std::nullopt;
    // Kept as device and text, since an index does not outlive a reset. The device is needed
    // because two devices can give the same answer.
    return Chosen{row->device, row->shown};
}

void CrosswordPage::ShowDefinition(const QModelIndex& row) {
    const AnswerRow* answer = model_->RowAt(row);
    if (answer == nullptr) return;  // a device's row, or new rows: ShowRows sees to the view
    // An answer's words are letters alone, parted by blanks and hyphens.
    QStringList words;
    // Split at blanks first and then at hyphens: "AD-LIB SHOW" gives AD, LIB and SHOW.
    for (const QString& word : FromLatin1(answer->shown).split(QLatin1Char(' ')))
        words << word.split(QLatin1Char('-'));
    definitionView_->showDefinitionsOfWords(words);
}

void CrosswordPage::CopyRows() {
    const QModelIndexList rows = resultsView_->selectionModel()->selectedRows();
    // With nothing selected the clipboard keeps what it had.
    if (!rows.isEmpty()) clipboard_.SetText(model_->Text(rows));
}

void CrosswordPage::SaveRows() {
    SaveText(dialogs_, QStringLiteral("Save the answers"), QStringLiteral("answers.txt"),
             model_->Text());
}

// --- The word list ------------------------------------------------------------------------------

void CrosswordPage::StopSearches() {
    // Read before Stop, after which it would be false. For the same reason a second call before
    // ResumeSearches would lose the mark, so the two are called in pairs.
    interrupted_ = fodder_.Running();
    fodder_.Stop();
}

void CrosswordPage::ResumeSearches() {
    // Only a search that was cut short is run again, and from the start, with every device;
    // otherwise the answers on the page are complete and stay.
    if (!std::exchange(interrupted_, false)) return;
    Guarded([this] { Search(); });
}

void CrosswordPage::WordListReplaced() {
    fodder_.Stop();
    interrupted_ = false;
    // Forgotten before Search, which asks at once whether the model ranks the list. The rows on
    // the page carry ranks in the old list, so they must be replaced here too. Search is not
    // guarded in this call: what it throws reaches the caller.
    english_.reset();
    Search();
}

}  // namespace quorvel
