// The word games page: its controls laid out, one table of what each mode shows and finds, and
// handlers that read the controls, call the core and show what it found.
#include "word_games_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <utility>

#include "clipboard.h"
#include "definition_view.h"
#include "dialogs.h"
#include "hooks.h"
#include "key_input.h"
#include "latin1_text.h"
#include "match.h"
#include "numbers.h"
#include "page_parts.h"
#include "phrase.h"
#include "session.h"
#include "spell.h"
#include "word_games.h"
#include "word_results_model.h"

namespace quorvel {
namespace {

bool TakesLetter(unsigned char c) {
    return IsLatin1Letter(c);
}

// The words a phrase must hold: letters, and what a dictionary word may hold beside them.
bool TakesPhraseWordCharacter(unsigned char c) {
    return IsLatin1Letter(c) || c == ' ' || c == '\'' || c == '-';
}

bool HasCharacters(std::string_view input) {
    return !input.empty();
}

bool HasLetters(std::string_view input) {
    return PhraseLetterCount(input) > 0;
}

UpperCaseEdit* NewField(CharacterRule takes, std::size_t maxLength) {
    auto* field = new UpperCaseEdit(takes);
    field->setMaxLength(static_cast<int>(maxLength));
    field->setClearButtonEnabled(true);
    return field;
}

// A spin box from `low` to `high`; at `low` it says `lowText` when one is given ("any").
QSpinBox* NewSpin(int low, int high, int value, const char* lowText = nullptr) {
    auto* spin = new QSpinBox;
    spin->setRange(low, high);
    spin->setValue(value);
    if (lowText != nullptr) spin->setSpecialValueText(QLatin1String(lowText));
    spin->setAccelerated(true);
    return spin;
}

// The fields and conditions a mode shows, a bit each.
enum Shown : unsigned {
    kPool = 1,          // the letters (greyed out where they take no part)
    kPattern = 2,       // the pattern
    kMustContain = 4,   // letters a word must hold
    kPhraseWords = 8,   // words a phrase must hold
    kLengths = 16,      // the length from ... to
    kPhraseShape = 32,  // the most words and the shortest word of a phrase
    kUseAll = 64,       // use all letters
};

}  // namespace

// What one mode is: its button, what it shows, what it reads, what it finds and how the count
// names it. The one place where a mode is defined.
struct WordGamesPage::ModeEntry {
    Mode mode;
    const char *name, *text, *accessible, *tip;  // its button
    unsigned shown;                              // Shown bits
    const char* patternHint;                     // what its pattern is, in the empty field
    bool readsPattern;                           // its input is the pattern, not the letters
    bool (*hasInput)(std::string_view input);    // whether there is anything to search for
    std::optional<FoundRows> (WordGamesPage::*find)(const std::string& input);
    const char* noun;                 // what the count counts
    const char* title;                // the first column's
    std::span<const RowKey> columns;  // the columns of its rows, the word's first
    RowKey sortedBy;                  // its rows' first order, highest first
};

namespace {

using Page = WordGamesPage;
const Page::Mode kModeOrder[] = {Page::Mode::Words, Page::Mode::Phrases, Page::Mode::Hooks,
                                 Page::Mode::Pattern};

// A word's columns, and a phrase's: how common a word is, how good a phrase.
constexpr RowKey kWordColumns[] = {RowKey::Word, RowKey::Length, RowKey::Score, RowKey::Level,
                                   RowKey::Common};
constexpr RowKey kPhraseColumns[] = {RowKey::Word, RowKey::Length, RowKey::Score, RowKey::Level,
                                     RowKey::Rating};

// The widest text of each key's column, besides its title.
const char* WidestCell(RowKey key) {
    switch (key) {
        case RowKey::Common:
            return "00000";
        case RowKey::Rating:
            return "-0000.00";
        default:
            return "000";
    }
}

// A word of `index` as a row, with how common it is when that is known (`common`, by rank).
FoundRow IndexRow(std::string_view shown, const WordIndex& index, std::uint32_t rank,
                  std::span<const float> common) {
    FoundRow row = WordRow(shown, index.Level(rank));
    row.rank = rank;
    if (rank < common.size()) row.common = common[rank];
    return row;
}

}  // namespace

const WordGamesPage::ModeEntry& WordGamesPage::ModeOf(Mode mode) {
    static const ModeEntry kModes[] = {
        {Mode::Words, "wordsMode", "&Words", "Find words",
         "The words your letters spell, blanks standing for any letter",
         kPool | kPattern | kMustContain | kLengths | kUseAll,
         "letters on the board, ? where yours go (any word if empty)", false, HasCharacters,
         &WordGamesPage::FindWords, "word", "Word", kWordColumns, RowKey::Length},
        {Mode::Phrases, "phrasesMode", "P&hrases", "Find phrases",
         "Phrases of several words that use all your letters", kPool | kPhraseWords | kPhraseShape,
         "", false, HasLetters, &WordGamesPage::FindPhrases, "phrase", "Phrase", kPhraseColumns,
         RowKey::Rating},
        {Mode::Hooks, "hooksMode", "Hoo&ks", "Find hooks",
         "The words made by putting one letter before or after your word", kPool, "", false,
         HasCharacters, &WordGamesPage::FindHooks, "hook", "Word", kWordColumns, RowKey::Length},
        {Mode::Pattern, "patternMode", "Patter&n", "Find by pattern",
         "The words of the whole list that the pattern matches", kPattern | kLengths,
         "C*T*N, [AEIOU]?#*ING, @#@#@", true, HasCharacters, &WordGamesPage::FindPattern, "word",
         "Word", kWordColumns, RowKey::Length},
    };
    return kModes[static_cast<int>(mode)];
}

WordGamesPage::WordGamesPage(const Session& session, Dialogs& dialogs, Clipboard& clipboard,
                             ModelReader& models, std::size_t builtInCount, QWidget* parent)
    : QWidget(parent),
      session_(session),
      dialogs_(dialogs),
      clipboard_(clipboard),
      words_(session),
      builtInCount_(builtInCount),
      models_(models),
      commonness_(models) {
    setObjectName(QStringLiteral("wordGamesPage"));
    for (const Mode mode : kModeOrder)
        sorts_[static_cast<int>(mode)] = {ModeOf(mode).sortedBy, Qt::DescendingOrder};
    model_ = new WordResultsModel(this);
    auto* page = new QVBoxLayout(this);
    auto* query = new QHBoxLayout;
    query->addWidget(MakeQueryPart(), 3);
    query->addWidget(MakeConditionsPart(), 2);
    page->addLayout(query);
    page->addWidget(MakeResultsPart(), 1);
    SetTabOrder();
    ShowConditions();
    Connect();
}

// The phrase search, the last member, stops and joins its worker before the words it reads go.
WordGamesPage::~WordGamesPage() = default;

// --- The controls -------------------------------------------------------------------------------

QWidget* WordGamesPage::MakeQueryPart() {
    auto* part = new QWidget;
    leftForm_ = new QFormLayout(part);
    leftForm_->setContentsMargins(0, 0, 0, 0);
    poolEdit_ = Named(NewField(IsGameLetter, kGameLettersLimit), "poolEdit", "Letters",
                      "Your letters, up to 25; ? is a blank tile that stands for any letter");
    leftForm_->addRow(BuddyLabel("&Letters:", poolEdit_), poolEdit_);

    leftForm_->addRow(QStringLiteral("Find:"), MakeModeButtons());

    patternEdit_ = Named(NewField(nullptr, kSpellTextLimit), "patternEdit", "Pattern",
                         "Letters on the board and ? for a free square; * any run of letters, "
                         "[ABC] one of these, [^ABC] none of these, @ a vowel, # a consonant");
    leftForm_->addRow(BuddyLabel("&Pattern:", patternEdit_), patternEdit_);
    mustContainEdit_ = Named(NewField(TakesLetter, kSpellTextLimit), "mustContainEdit",
                             "Must contain", "Only words that hold all these letters");
    leftForm_->addRow(BuddyLabel("Must &contain:", mustContainEdit_), mustContainEdit_);
    phraseWordsEdit_ =
        Named(NewField(TakesPhraseWordCharacter, kSpellTextLimit), "phraseWordsEdit",
              "Must contain words", "Only phrases that hold these words, separated by blanks");
    leftForm_->addRow(BuddyLabel("Must &contain:", phraseWordsEdit_), phraseWordsEdit_);

    const int longest = static_cast<int>(kSpellTextLimit);
    minLengthSpin_ = Named(NewSpin(0, longest, 0, "any"), "minLengthSpin", "Shortest length",
                           "Only words of at least this many characters");
    maxLengthSpin_ = Named(NewSpin(0, longest, 0, "any"), "maxLengthSpin", "Longest length",
                           "Only words of at most this many characters");
    auto* lengths = new QHBoxLayout;
    lengths->addWidget(minLengthSpin_);
    lengths->addWidget(BuddyLabel("&to", maxLengthSpin_));
    lengths->addWidget(maxLengthSpin_);
    lengths->addStretch();
    lengthLabel_ = BuddyLabel("Length f&rom:", minLengthSpin_);
    leftForm_->addRow(lengthLabel_, lengths);
    return part;
}

QLayout* WordGamesPage::MakeModeButtons() {
    auto* modes = new QHBoxLayout;
    modeGroup_ = new QButtonGroup(this);
    for (const Mode mode : kModeOrder) {
        const ModeEntry& b = ModeOf(mode);
        auto* button = Named(new QRadioButton(QLatin1String(b.text)), b.name, b.accessible, b.tip);
        modeGroup_->addButton(button, static_cast<int>(b.mode));
        modes->addWidget(button);
    }
    modes->addStretch();
    modeGroup_->button(static_cast<int>(Mode::Words))->setChecked(true);
    return modes;
}

QWidget* WordGamesPage::MakeConditionsPart() {
    auto* part = new QWidget;
    rightForm_ = new QFormLayout(part);
    rightForm_->setContentsMargins(0, 0, 0, 0);
    wordListBox_ = Named(new WordListChooser(dialogs_, builtInCount_), "wordListBox", "Word list",
                         "The word list every page searches; choosing one loads it as a "
                         "dropped file does");
    rightForm_->addRow(BuddyLabel("Word l&ist:", wordListBox_), wordListBox_);

    levelBox_ = Named(new QComboBox, "levelBox", "Words kept",
                      "How common the words must be: all of them, common ones, very common "
                      "ones, or the basic words everyone knows");
    const std::pair<const char*, WordsKept> levels[] = {{"All", WordsKept::All},
                                                        {"Common", WordsKept::Common},
                                                        {"Very common", WordsKept::VeryCommon},
                                                        {"Basic", WordsKept::Basic}};
    for (const auto& [text, kept] : levels)
        levelBox_->addItem(QLatin1String(text), static_cast<int>(kept));
    rightForm_->addRow(BuddyLabel("W&ords:", levelBox_), levelBox_);

    maxWordsSpin_ = Named(NewSpin(1, 10, kPhraseDefaultMaxWords), "maxWordsSpin", "Most words",
                          "The most words a phrase may have");
    rightForm_->addRow(BuddyLabel("&Most words:", maxWordsSpin_), maxWordsSpin_);
    shortestWordSpin_ = Named(
        NewSpin(1, static_cast<int>(kGameLettersLimit), kPhraseDefaultMinLength),
        "shortestWordSpin", "Shortest word", "The fewest letters each word of a phrase may have");
    rightForm_->addRow(BuddyLabel("&Shortest word:", shortestWordSpin_), shortestWordSpin_);
    useAllBox_ = Named(new QCheckBox(QStringLiteral("Use &all letters")), "useAllBox",
                       "Use all letters", "Only words that use every one of your letters");
    rightForm_->addRow(useAllBox_);
    return part;
}

QWidget* WordGamesPage::MakeResultsPart() {
    auto* part = new QWidget;
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* above = new QHBoxLayout;
    countLabel_ = Named(new QLabel, "countLabel", "How many were found",
                        "How many were found; only the first 100,000 are shown");
    countLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    above->addWidget(countLabel_, 1);
    saveButton_ = Named(new QPushButton(QStringLiteral("Sa&ve...")), "saveButton", "Save",
                        "Writes the results to a text file, one a line");
    above->addWidget(saveButton_);
    layout->addLayout(above);
    // Said once, beside the results and not in a box: ranking goes on without the model.
    modelNote_ = NoteLabel("modelNote", "Ranking",
                           "The answers are ranked by the words' levels and WordNet alone");
    layout->addWidget(modelNote_);

    MakeResultsView();
    // WordNet opens at the first row chosen, never before.
    definitionView_ = Named(new DefinitionView, "definitionView", "Definition",
                            "What the chosen word means, from WordNet; a synonym's link looks "
                            "that word up");
    definitionView_->setPlaceholderText(QStringLiteral("Choose a row to see what its words mean"));
    layout->addWidget(ResultsAndDefinition(resultsView_, definitionView_, Qt::Horizontal, 2), 1);
    return part;
}

void WordGamesPage::MakeResultsView() {
    resultsView_ = Named(new QTableView, "resultsView", "Results",
                         "What was found: Ctrl+A selects all, Ctrl+C copies, a header sorts");
    resultsView_->setModel(model_);
    resultsView_->setItemDelegateForColumn(static_cast<int>(RowKey::Word),
                                           new BlankLettersDelegate(resultsView_));
    resultsView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    resultsView_->setSortingEnabled(true);
    resultsView_->setWordWrap(false);
    resultsView_->verticalHeader()->hide();
    // Rows of one height need no measuring: 100,000 of them stay light.
    resultsView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    resultsView_->verticalHeader()->setDefaultSectionSize(resultsView_->fontMetrics().height() + 6);
    QHeaderView* header = resultsView_->horizontalHeader();
    header->setMinimumSectionSize(header->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 3);
    resultsView_->setTextElideMode(Qt::ElideMiddle);
    AddCopyAndSelectAll(resultsView_, [this] { Guarded([this] { CopyRows(); }); });
}

// The first column has what the others leave; they are as wide as their titles and the sort mark,
// or their widest numbers, no wider, so that a phrase shows whole. Fitting them to their contents
// would measure every row of every search. What cannot show whole loses its middle.
void WordGamesPage::FitColumns() {
    QHeaderView* header = resultsView_->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < model_->columnCount(); ++column) {
        FixColumn(header, column,
                  resultsView_->fontMetrics().horizontalAdvance(
                      QLatin1String(WidestCell(model_->KeyOf(column)))));
    }
}

void WordGamesPage::SetTabOrder() {
    QWidget* order[] = {poolEdit_,        modeGroup_->button(0), patternEdit_,
                        mustContainEdit_, phraseWordsEdit_,      minLengthSpin_,
                        maxLengthSpin_,   wordListBox_,          levelBox_,
                        maxWordsSpin_,    shortestWordSpin_,     useAllBox_,
                        saveButton_,      resultsView_,          definitionView_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WordGamesPage::Connect() {
    auto search = [this] { Guarded([this] { Search(); }); };
    for (QLineEdit* field : {poolEdit_, patternEdit_, mustContainEdit_, phraseWordsEdit_})
        connect(field, &QLineEdit::textChanged, this, search);
    for (QSpinBox* spin : {minLengthSpin_, maxLengthSpin_, maxWordsSpin_, shortestWordSpin_})
        connect(spin, &QSpinBox::valueChanged, this, search);
    connect(useAllBox_, &QCheckBox::toggled, this, search);
    connect(levelBox_, &QComboBox::currentIndexChanged, this, search);
    connect(modeGroup_, &QButtonGroup::idToggled, this, [this, search](int, bool checked) {
        if (!checked) return;
        ShowConditions();
        search();
    });
    connect(wordListBox_, &WordListChooser::Chosen, this, &WordGamesPage::WordListChosen);
    connect(resultsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Guarded([&] { ShowDefinition(current); }); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { Guarded([this] { SaveRows(); }); });
    connect(&phrases_, &PhraseSearch::Found, this, &WordGamesPage::PhrasesFound);
    connect(&phrases_, &PhraseSearch::Finished, this, &WordGamesPage::PhrasesFinished);
    connect(&phrases_, &PhraseSearch::BestKept, this,
            [this](quint64 total) { ShowRows({.rows = phrases_.TakeBest(), .found = total}); });
    connect(&models_, &ModelReader::ReadEnded, this, &WordGamesPage::ModelReadEnded);
    connect(&commonness_, &CommonnessTable::TableMade, this, &WordGamesPage::CommonnessMade);
    // Each mode keeps the order chosen for its rows.
    connect(resultsView_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                if (column < 0 || column >= model_->columnCount()) return;
                sorts_[static_cast<int>(shownMode_)] = {model_->KeyOf(column), order};
            });
    connect(&phrases_, &PhraseSearch::Failed, this,
            [this](const QString& error) { dialogs_.ShowError(ErrorBoxText(error)); });
}

template <typename Handler>
void WordGamesPage::Guarded(Handler&& handler) {
    RunGuarded(dialogs_, std::forward<Handler>(handler));
}

const WordGamesPage::ModeEntry& WordGamesPage::CurrentMode() const {
    return ModeOf(static_cast<Mode>(modeGroup_->checkedId()));
}

WordsKept WordGamesPage::Kept() const {
    return static_cast<WordsKept>(levelBox_->currentData().toInt());
}

void WordGamesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    poolEdit_->setFocus();
}

// --- The handlers -------------------------------------------------------------------------------

void WordGamesPage::ShowConditions() {
    const ModeEntry& mode = CurrentMode();
    const auto shows = [&mode](unsigned bit) { return (mode.shown & bit) != 0; };
    // Each mode keeps a pattern of its own: a malformed one in one mode is not the other's.
    patterns_[static_cast<int>(shownMode_)] = patternEdit_->text();
    shownMode_ = mode.mode;
    {
        const QSignalBlocker quiet(patternEdit_);  // the mode's own search follows
        patternEdit_->setText(patterns_[static_cast<int>(mode.mode)]);
    }
    patternEdit_->setPlaceholderText(QLatin1String(mode.patternHint));
    ShowColumns(mode);
    poolEdit_->setEnabled(shows(kPool));
    poolEdit_->setClearButtonEnabled(shows(kPool));
    leftForm_->setRowVisible(patternEdit_, shows(kPattern));
    leftForm_->setRowVisible(mustContainEdit_, shows(kMustContain));
    leftForm_->setRowVisible(phraseWordsEdit_, shows(kPhraseWords));
    leftForm_->setRowVisible(lengthLabel_, shows(kLengths));
    rightForm_->setRowVisible(maxWordsSpin_, shows(kPhraseShape));
    rightForm_->setRowVisible(shortestWordSpin_, shows(kPhraseShape));
    rightForm_->setRowVisible(useAllBox_, shows(kUseAll));
}

void WordGamesPage::ShowColumns(const ModeEntry& mode) {
    model_->SetWordTitle(QLatin1String(mode.title));
    model_->SetColumns(mode.columns);
    FitColumns();
    const SortChoice sort = sorts_[static_cast<int>(mode.mode)];
    resultsView_->sortByColumn(model_->ColumnOf(sort.key), sort.order);
}

LengthRange WordGamesPage::Lengths() const {
    // "any" (0) is no bound on its side, in every mode.
    LengthRange lengths;
    if (minLengthSpin_->value() > 0)
        lengths.min = static_cast<std::size_t>(minLengthSpin_->value());
    if (maxLengthSpin_->value() > 0)
        lengths.max = static_cast<std::size_t>(maxLengthSpin_->value());
    return lengths;
}

bool WordGamesPage::UsesModel() {
    return models_.RanksList(words_.English());
}

const LanguageModel* WordGamesPage::RankingModel() {
    return UsesModel() ? models_.Model() : nullptr;
}

// At the first search, never before: the model is read, and the list's words looked up in it,
// beside the window.
void WordGamesPage::AskForModel() {
    if (tableAsked_ || !UsesModel()) return;
    tableAsked_ = true;
    commonness_.Start(session_.Index());
    if (models_.Ended()) ModelReadEnded();  // read for another page already
}

void WordGamesPage::Search() {
    phrases_.Stop();
    phrasesWithoutModel_ = false;
    const ModeEntry& mode = CurrentMode();
    const std::string input = ToLatin1((mode.readsPattern ? patternEdit_ : poolEdit_)->text());
    if (!mode.hasInput(input)) {
        ShowRows({});
        return countLabel_->clear();
    }
    AskForModel();
    std::optional<FoundRows> found;
    try {
        found = (this->*mode.find)(input);
    } catch (const PatternError& e) {
        return ShowPatternError(e);
    }
    if (!found) return;  // it goes on apart
    ShowRows(std::move(*found));
    ShowCount();
}

void WordGamesPage::ShowRows(FoundRows found) {
    // The row whose words are defined stays chosen when the new rows hold it; otherwise the
    // definition goes with it.
    const QModelIndex chosen = resultsView_->currentIndex();
    const QString defined =
        chosen.isValid() ? model_->index(chosen.row(), 0).data().toString() : QString();
    model_->SetRows(std::move(found.rows), found.found);
    const int row = defined.isEmpty() ? -1 : model_->RowOf(ToLatin1(defined));
    if (row >= 0) {
        resultsView_->setCurrentIndex(model_->index(row, 0));
    } else {
        definitionView_->clear();
    }
}

std::optional<FoundRows> WordGamesPage::FindWords(const std::string& pool) {
    const std::string pattern = ToLatin1(patternEdit_->text());
    const SpellQuery query{
        .pool = pool,
        .blanks = true,
        .all = useAllBox_->isChecked(),
        .contains = ToLatin1(mustContainEdit_->text()),
        .lengths = Lengths(),
        .pattern = pattern.empty() ? std::nullopt : std::optional<std::string>(pattern)};
    const WordIndex& index = Index();
    const std::span<const float> common = words_.Commonness(Kept());
    FoundRows rows;
    Spell(index, query, [&](const SpelledWord& word) {
        rows.Add([&] { return IndexRow(word.shown, index, word.rank, common); });
    });
    return rows;
}

std::optional<FoundRows> WordGamesPage::FindPhrases(const std::string& letters) {
    ShowRows({});
    countLabel_->setText(QStringLiteral("Searching..."));
    PhraseRanking ranking{.model = RankingModel(), .neighbours = {}};
    // Until the model is read the levels rank; the search runs again when it is.
    phrasesWithoutModel_ = ranking.model == nullptr && UsesModel() && !models_.Ended();
    // WordNet, the view's, knows English words only.
    if (words_.English()) {
        ranking.neighbours = [this](const std::vector<std::string>& typedWords) {
            return definitionView_->neighboursOf(typedWords);
        };
    }
    phrases_.Start(Index(),
                   {.letters = letters,
                    .maxWords = maxWordsSpin_->value(),
                    .minLength = shortestWordSpin_->value(),
                    .contains = ToLatin1(phraseWordsEdit_->text()),
                    .limit = std::nullopt},
                   std::move(ranking));
    return std::nullopt;
}

void WordGamesPage::PhrasesFound(const std::vector<FoundRow>& rows, quint64 total) {
    model_->AddRows(rows, total);
    countLabel_->setText(QStringLiteral("Searching... ") + Grouped(total) +
                         QStringLiteral(" found"));
}

void WordGamesPage::PhrasesFinished(quint64 /*total*/) {
    ShowCount();
}

void WordGamesPage::ModelReadEnded() {
    if (!UsesModel()) return;  // another page's read, of a model this list is not ranked with
    if (models_.Model() != nullptr) {
        if (phrasesWithoutModel_) Guarded([this] { Search(); });
        return;
    }
    // Told once, quietly: the answers are still there, ranked by what there is.
    modelNote_->setText(QStringLiteral("Ranking: ") + models_.Why() +
                        QStringLiteral("; ranked without it"));
    modelNote_->show();
}

void WordGamesPage::CommonnessMade(const std::vector<float>& byRank) {
    words_.SetCommonness(byRank);
    model_->FillCommonness(words_.Commonness(Kept()));
}

std::optional<FoundRows> WordGamesPage::FindHooks(const std::string& word) {
    const WordIndex& index = Index();
    const std::span<const float> common = words_.Commonness(Kept());
    const Hooks hooks = quorvel::FindHooks(index, word);
    FoundRows rows;
    for (const auto* ranks : {&hooks.beforeRanks, &hooks.afterRanks}) {
        for (const std::uint32_t rank : *ranks)
            rows.Add([&] { return IndexRow(index.Word(rank), index, rank, common); });
    }
    return rows;
}

std::optional<FoundRows> WordGamesPage::FindPattern(const std::string& pattern) {
    const WordIndex& index = Index();
    const std::span<const float> common = words_.Commonness(Kept());
    FoundRows rows;
    MatchWords(index, MatchQuery{.pattern = pattern, .lengths = Lengths()},
               [&](const MatchedWord& match) {
                   rows.Add([&] { return IndexRow(match.word, index, match.rank, common); });
                   return true;  // on to the end, for the count
               });
    return rows;
}

void WordGamesPage::ShowPatternError(const PatternError& error) {
    // Said beside the results, not in a box: a pattern is malformed while it is being typed.
    ShowRows({});
    countLabel_->setText(QStringLiteral("Pattern: ") + QString::fromLatin1(error.what()));
}

void WordGamesPage::ShowCount() {
    countLabel_->setText(FoundCount(model_->Found(), model_->Rows().size(), CurrentMode().noun));
}

void WordGamesPage::ShowDefinition(const QModelIndex& row) {
    if (!row.isValid()) return;  // new rows: ShowRows keeps the definition or empties the view
    const QString shown =
        model_->index(row.row(), static_cast<int>(RowKey::Word)).data().toString();
    definitionView_->showDefinitionsOfWords(shown.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void WordGamesPage::CopyRows() {
    const QModelIndexList rows = resultsView_->selectionModel()->selectedRows();
    if (!rows.isEmpty()) clipboard_.SetText(model_->Text(rows));
}

void WordGamesPage::SaveRows() {
    SaveText(dialogs_, QStringLiteral("Save the results"), QStringLiteral("words.txt"),
             model_->Text());
}

// --- The word list ------------------------------------------------------------------------------

void WordGamesPage::SetWordListFolder(const QString& folder) {
    wordListBox_->SetFolder(folder);
}

void WordGamesPage::StopSearches() {
    interrupted_ = phrases_.Running();
    phrases_.Stop();
    commonness_.Stop();
    // A table of the words not made yet is asked for again at the next search.
    if (words_.Commonness(WordsKept::All).empty()) tableAsked_ = false;
}

void WordGamesPage::ResumeSearches() {
    if (!std::exchange(interrupted_, false)) return;
    Guarded([this] { Search(); });
}

void WordGamesPage::WordListReplaced(WordListChooser::Source source, const QString& file) {
    phrases_.Stop();
    commonness_.Stop();
    interrupted_ = false;
    tableAsked_ = false;  // the new words' table
    words_.Forget();
    wordListBox_->ShowLoaded(source, file, session_.WordCount());
    Search();
}

}  // namespace quorvel
