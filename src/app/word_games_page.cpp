// The word games page: its controls laid out, and handlers that read them, call the core and show
// what it found.
#include "word_games_page.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>
#include <stdexcept>
#include <utility>

#include "definition_view.h"
#include "dialogs.h"
#include "hooks.h"
#include "key_input.h"
#include "latin1_text.h"
#include "match.h"
#include "phrase.h"
#include "phrase_search.h"
#include "session.h"
#include "spell.h"
#include "word_games.h"
#include "word_results_model.h"

namespace quorvel {
namespace {

// Where Debian's word list packages put their lists.
const char* const kWordListFolder = "/usr/share/dict";
// The chooser's items: each word list's file (empty for the built-in list), and what an item
// without a file stands for.
constexpr int kFileRole = Qt::UserRole;
constexpr int kSourceRole = Qt::UserRole + 1;

QString WordsCounted(const QString& name, std::size_t count) {
    return name + QStringLiteral(" (") + FromLatin1(GroupedNumber(count)) +
           QStringLiteral(" words)");
}

// Keeps a field's text in upper case and refuses any character that `takes` does not take.
class CharacterValidator final : public QValidator {
  public:
    CharacterValidator(bool (*takes)(unsigned char), QObject* parent)
        : QValidator(parent), takes_(takes) {}
    State validate(QString& input, int& /*position*/) const override {
        input = UpperCaseLatin1(input);
        for (const QChar c : input) {
            if (c.unicode() > 255 || !takes_(static_cast<unsigned char>(c.unicode())))
                return Invalid;
        }
        return Acceptable;
    }

  private:
    bool (*takes_)(unsigned char);
};

bool TakesLetter(unsigned char c) {
    return IsLatin1Letter(c);
}

// The words a phrase must hold: letters, and what a dictionary word may hold beside them.
bool TakesPhraseWordCharacter(unsigned char c) {
    return IsLatin1Letter(c) || c == ' ' || c == '\'' || c == '-';
}

template <typename W>
W* Named(W* widget, const char* name, const char* accessibleName, const char* toolTip) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(QLatin1String(accessibleName));
    widget->setToolTip(QLatin1String(toolTip));
    return widget;
}

UpperCaseEdit* NewField(bool (*takes)(unsigned char), int maxLength) {
    auto* field = new UpperCaseEdit;
    if (takes != nullptr) field->setValidator(new CharacterValidator(takes, field));
    field->setMaxLength(maxLength);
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

QLabel* BuddyLabel(const char* text, QWidget* buddy) {
    auto* label = new QLabel(QLatin1String(text));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

WordGamesPage::WordGamesPage(const Session& session, Dialogs& dialogs, Clipboard& clipboard,
                             QWidget* parent)
    : QWidget(parent),
      session_(session),
      dialogs_(dialogs),
      clipboard_(clipboard),
      words_(session),
      wordListFolder_(QLatin1String(kWordListFolder)),
      builtInCount_(session.WordCount()),
      sourceCount_(builtInCount_) {
    setObjectName(QStringLiteral("wordGamesPage"));
    model_ = new WordResultsModel(this);
    phrases_ = new PhraseSearch(this);
    auto* page = new QVBoxLayout(this);
    auto* query = new QHBoxLayout;
    query->addWidget(MakeQueryPart(), 3);
    query->addWidget(MakeConditionsPart(), 2);
    page->addLayout(query);
    page->addWidget(MakeResultsPart(), 1);
    FillWordListChooser();
    SetTabOrder();
    ShowConditions();
    Connect();
}

WordGamesPage::~WordGamesPage() {
    phrases_->Stop();
}

// --- The controls -------------------------------------------------------------------------------

QWidget* WordGamesPage::MakeQueryPart() {
    auto* part = new QWidget;
    leftForm_ = new QFormLayout(part);
    leftForm_->setContentsMargins(0, 0, 0, 0);
    poolEdit_ =
        Named(NewField(IsGameLetter, static_cast<int>(kGameLettersLimit)), "poolEdit", "Letters",
              "Your letters, up to 25; ? is a blank tile that stands for any letter");
    leftForm_->addRow(BuddyLabel("&Letters:", poolEdit_), poolEdit_);

    leftForm_->addRow(QStringLiteral("Find:"), MakeModeButtons());

    patternEdit_ =
        Named(NewField(nullptr, static_cast<int>(kSpellTextLimit)), "patternEdit", "Pattern",
              "Letters on the board and ? for a free square; * any run of letters, "
              "[ABC] one of these, [^ABC] none of these, @ a vowel, # a consonant");
    leftForm_->addRow(BuddyLabel("&Pattern:", patternEdit_), patternEdit_);
    mustContainEdit_ =
        Named(NewField(TakesLetter, static_cast<int>(kSpellTextLimit)), "mustContainEdit",
              "Must contain", "Only words that hold all these letters");
    leftForm_->addRow(BuddyLabel("Must &contain:", mustContainEdit_), mustContainEdit_);
    phraseWordsEdit_ = Named(NewField(TakesPhraseWordCharacter, static_cast<int>(kSpellTextLimit)),
                             "phraseWordsEdit", "Must contain words",
                             "Only phrases that hold these words, separated by blanks");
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
    struct ModeButton {
        Mode mode;
        const char *name, *text, *accessible, *tip;
    };
    for (const ModeButton& b : {
             ModeButton{Mode::Words, "wordsMode", "&Words", "Find words",
                        "The words your letters spell, blanks standing for any letter"},
             ModeButton{Mode::Phrases, "phrasesMode", "P&hrases", "Find phrases",
                        "Phrases of several words that use all your letters"},
             ModeButton{Mode::Hooks, "hooksMode", "Hoo&ks", "Find hooks",
                        "The words made by putting one letter before or after your word"},
             ModeButton{Mode::Pattern, "patternMode", "Patter&n", "Find by pattern",
                        "The words of the whole list that the pattern matches"},
         }) {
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
    wordListBox_ = Named(new QComboBox, "wordListBox", "Word list",
                         "The word list every page searches; choosing one loads it as a "
                         "dropped file does");
    wordListBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wordListBox_->setMinimumContentsLength(10);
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

    MakeResultsView();
    // WordNet opens at the first row chosen, never before.
    definitionView_ = Named(new DefinitionView, "definitionView", "Definition",
                            "What the chosen word means, from WordNet; a synonym's link looks "
                            "that word up");
    auto* split = new QSplitter(Qt::Horizontal);
    split->setChildrenCollapsible(false);
    split->addWidget(resultsView_);
    split->addWidget(definitionView_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    return part;
}

void WordGamesPage::MakeResultsView() {
    resultsView_ = Named(new QTableView, "resultsView", "Results",
                         "What was found: Ctrl+A selects all, Ctrl+C copies, a header sorts");
    resultsView_->setModel(model_);
    resultsView_->setItemDelegateForColumn(WordResultsModel::kWord,
                                           new BlankLettersDelegate(resultsView_));
    resultsView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    resultsView_->setSortingEnabled(true);
    resultsView_->sortByColumn(WordResultsModel::kLength, Qt::DescendingOrder);
    resultsView_->setWordWrap(false);
    resultsView_->verticalHeader()->hide();
    // Rows of one height need no measuring: 100,000 of them stay light.
    resultsView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    resultsView_->verticalHeader()->setDefaultSectionSize(resultsView_->fontMetrics().height() + 6);
    QHeaderView* header = resultsView_->horizontalHeader();
    header->setSectionResizeMode(WordResultsModel::kWord, QHeaderView::Stretch);
    // The number columns as wide as their titles: fitting them to their contents would measure
    // every row of every search.
    for (int column = WordResultsModel::kLength; column < WordResultsModel::kColumns; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column,
                              header->sectionSizeHint(column) + header->fontMetrics().height());
    }
    resultsView_->installEventFilter(this);
    resultsView_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(QStringLiteral("&Copy"), resultsView_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { Guarded([this] { CopyRows(); }); });
    auto* selectAll = new QAction(QStringLiteral("Select &all"), resultsView_);
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::WidgetShortcut);
    connect(selectAll, &QAction::triggered, resultsView_, &QTableView::selectAll);
    resultsView_->addActions({copy, selectAll});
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
    connect(wordListBox_, &QComboBox::activated, this,
            [this](int item) { Guarded([this, item] { ChooseWordList(item); }); });
    connect(resultsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Guarded([&] { ShowDefinition(current); }); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { Guarded([this] { SaveRows(); }); });
    connect(phrases_, &PhraseSearch::Found, this, &WordGamesPage::PhrasesFound);
    connect(phrases_, &PhraseSearch::Finished, this, &WordGamesPage::PhrasesFinished);
    connect(phrases_, &PhraseSearch::Failed, this,
            [this](const QString& error) { dialogs_.ShowError(ErrorBoxText(error)); });
}

template <typename Handler>
void WordGamesPage::Guarded(Handler&& handler) {
    RunGuarded(dialogs_, std::forward<Handler>(handler));
}

WordGamesPage::Mode WordGamesPage::CurrentMode() const {
    return static_cast<Mode>(modeGroup_->checkedId());
}

WordsKept WordGamesPage::Kept() const {
    return static_cast<WordsKept>(levelBox_->currentData().toInt());
}

void WordGamesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    poolEdit_->setFocus();
}

bool WordGamesPage::eventFilter(QObject* watched, QEvent* event) {
    // The view copies its current cell on Ctrl+C by itself; the page's copy of whole rows wins.
    if (watched == resultsView_ && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- The handlers -------------------------------------------------------------------------------

void WordGamesPage::ShowConditions() {
    const Mode mode = CurrentMode();
    const bool words = mode == Mode::Words;
    const bool phrases = mode == Mode::Phrases;
    poolEdit_->setEnabled(mode != Mode::Pattern);
    leftForm_->setRowVisible(patternEdit_, words || mode == Mode::Pattern);
    leftForm_->setRowVisible(mustContainEdit_, words);
    leftForm_->setRowVisible(phraseWordsEdit_, phrases);
    leftForm_->setRowVisible(lengthLabel_, words || mode == Mode::Pattern);
    rightForm_->setRowVisible(maxWordsSpin_, phrases);
    rightForm_->setRowVisible(shortestWordSpin_, phrases);
    rightForm_->setRowVisible(useAllBox_, words);
}

void WordGamesPage::Search() {
    phrases_->Cancel();
    switch (CurrentMode()) {
        case Mode::Words:
            return FindWords();
        case Mode::Phrases:
            return FindPhrases();
        case Mode::Hooks:
            return FindHooks();
        case Mode::Pattern:
            return FindPattern();
    }
}

void WordGamesPage::FindWords() {
    const std::string pool = ToLatin1(poolEdit_->text());
    if (pool.empty()) {
        model_->Clear();
        return countLabel_->clear();
    }
    const std::string pattern = ToLatin1(patternEdit_->text());
    const std::string contains = ToLatin1(mustContainEdit_->text());
    SpellQuery query;
    query.pool = pool;
    query.blanks = true;
    query.all = useAllBox_->isChecked();
    query.contains = contains;
    if (minLengthSpin_->value() > 0) query.minLength = minLengthSpin_->value();
    query.maxLength =
        maxLengthSpin_->value() > 0 ? maxLengthSpin_->value() : static_cast<int>(kSpellTextLimit);
    if (!pattern.empty()) query.pattern = pattern;
    const WordIndex& index = Index();
    std::vector<FoundRow> rows;
    std::size_t found = 0;
    try {
        found = Spell(index, query, [&](const SpelledWord& word) {
            if (rows.size() < kShownRowsLimit)
                rows.push_back(WordRow(word.shown, LevelOf(index, word.word)));
        });
    } catch (const PatternError& e) {
        return ShowPatternError(e);
    }
    model_->SetRows(std::move(rows), found);
    ShowCount("word");
}

void WordGamesPage::FindPhrases() {
    const std::string letters = ToLatin1(poolEdit_->text());
    model_->Clear();
    if (PhraseLetterCount(letters) == 0) return countLabel_->clear();
    countLabel_->setText(QStringLiteral("Searching..."));
    const WordIndex& index = Index();
    phrases_->Start(index,
                    PhraseRequest{letters, ToLatin1(phraseWordsEdit_->text()),
                                  maxWordsSpin_->value(), shortestWordSpin_->value()},
                    [&index](std::string_view word) { return LevelOf(index, word); });
}

void WordGamesPage::PhrasesFound(const std::vector<FoundRow>& rows, quint64 total) {
    model_->AddRows(rows, total);
    countLabel_->setText(QStringLiteral("Searching... ") + FromLatin1(GroupedNumber(total)) +
                         QStringLiteral(" found"));
}

void WordGamesPage::PhrasesFinished(quint64 /*total*/) {
    ShowCount("phrase");
}

void WordGamesPage::FindHooks() {
    const std::string word = ToLatin1(poolEdit_->text());
    if (word.empty()) {
        model_->Clear();
        return countLabel_->clear();
    }
    const WordIndex& index = Index();
    const Hooks hooks = quorvel::FindHooks(index, word);
    std::vector<FoundRow> rows;
    for (const char c : hooks.before)
        rows.push_back(WordRow(c + word, LevelOf(index, c + word)));
    for (const char c : hooks.after)
        rows.push_back(WordRow(word + c, LevelOf(index, word + c)));
    const std::size_t found = rows.size();
    model_->SetRows(std::move(rows), found);
    ShowCount("hook");
}

void WordGamesPage::FindPattern() {
    const std::string pattern = ToLatin1(patternEdit_->text());
    if (pattern.empty()) {
        model_->Clear();
        return countLabel_->clear();
    }
    const auto low = static_cast<std::size_t>(minLengthSpin_->value());
    const auto high = maxLengthSpin_->value() > 0
                          ? static_cast<std::size_t>(maxLengthSpin_->value())
                          : std::numeric_limits<std::size_t>::max();
    const WordIndex& index = Index();
    std::vector<FoundRow> rows;
    std::size_t found = 0;
    try {
        found = MatchWords(index, CrosswordPattern::Compile(pattern), LengthRange{low, high},
                           [&](const MatchedWord& match) {
                               if (rows.size() < kShownRowsLimit)
                                   rows.push_back(WordRow(match.word, LevelOf(index, match.word)));
                               return true;  // on to the end, for the count
                           });
    } catch (const PatternError& e) {
        return ShowPatternError(e);
    }
    model_->SetRows(std::move(rows), found);
    ShowCount("word");
}

void WordGamesPage::ShowPatternError(const PatternError& error) {
    // Said beside the results, not in a box: a pattern is malformed while it is being typed.
    model_->Clear();
    countLabel_->setText(QStringLiteral("Pattern: ") + QString::fromLatin1(error.what()));
}

void WordGamesPage::ShowCount(std::string_view noun) {
    countLabel_->setText(FromLatin1(FoundCount(model_->Found(), model_->Rows().size(), noun)));
}

void WordGamesPage::ShowDefinition(const QModelIndex& row) {
    if (!row.isValid()) return;  // a new search: the last definition stays until a row is chosen
    const QString shown = model_->index(row.row(), WordResultsModel::kWord).data().toString();
    definitionView_->showDefinitionsOfWords(shown.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void WordGamesPage::CopyRows() {
    const QModelIndexList rows = resultsView_->selectionModel()->selectedRows();
    if (!rows.isEmpty()) clipboard_.SetText(model_->Text(rows));
}

void WordGamesPage::SaveRows() {
    const QString file =
        dialogs_.AskFileToSave(QStringLiteral("Save the results"), QStringLiteral("words.txt"));
    if (file.isEmpty()) return;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) ||
        out.write(FromLatin1(RowsText(model_->Rows())).toUtf8()) < 0 || !out.commit()) {
        throw std::runtime_error(ToLatin1(QStringLiteral("Cannot save ") + file +
                                          QStringLiteral(": ") + out.errorString()));
    }
}

// --- The word list ------------------------------------------------------------------------------

void WordGamesPage::SetWordListFolder(const QString& folder) {
    wordListFolder_ = folder;
    FillWordListChooser();
}

void WordGamesPage::FillWordListChooser() {
    wordListBox_->clear();
    wordListBox_->addItem(WordsCounted(QStringLiteral("Built-in English"), builtInCount_));
    wordListBox_->setItemData(0, static_cast<int>(WordListSource::BuiltIn), kSourceRole);
    const QDir folder(wordListFolder_);
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
        if (file.fileName().startsWith(QLatin1String("README"))) continue;
        AddWordListItem(WordListSource::File, file.fileName(), file.absoluteFilePath());
    }
    AddWordListItem(WordListSource::OpenFile, QStringLiteral("Open file..."), QString());
    ShowWordListChosen();
}

void WordGamesPage::AddWordListItem(WordListSource source, const QString& text,
                                    const QString& file) {
    const int item = wordListBox_->count();
    wordListBox_->addItem(text, file);
    wordListBox_->setItemData(item, static_cast<int>(source), kSourceRole);
    if (!file.isEmpty()) wordListBox_->setItemData(item, file, Qt::ToolTipRole);
}

void WordGamesPage::ChooseWordList(int item) {
    const auto source =
        static_cast<WordListSource>(wordListBox_->itemData(item, kSourceRole).toInt());
    QString file = wordListBox_->itemData(item, kFileRole).toString();
    if (source == WordListSource::OpenFile) {
        file = dialogs_.AskFileToOpen(QStringLiteral("Open a word list"));
        if (file.isEmpty()) return ShowWordListChosen();
    }
    // The window loads it as a dropped file, and on success calls WordListReplaced; the chooser
    // then shows the list loaded, or the one before when the load failed.
    if (source != WordListSource::Clipboard) Q_EMIT WordListChosen(file);
    ShowWordListChosen();
}

int WordGamesPage::WordListItem(WordListSource source, const QString& file) const {
    for (int item = 0; item < wordListBox_->count(); ++item) {
        if (wordListBox_->itemData(item, kSourceRole).toInt() == static_cast<int>(source) &&
            wordListBox_->itemData(item, kFileRole).toString() == file)
            return item;
    }
    return -1;
}

void WordGamesPage::ShowWordListChosen() {
    int item = WordListItem(source_, sourceFile_);
    if (item < 0) {  // a file from elsewhere, or the clipboard's lines: before "Open file..."
        item = wordListBox_->count() - 1;
        const QString name = source_ == WordListSource::Clipboard
                                 ? QStringLiteral("Clipboard")
                                 : QFileInfo(sourceFile_).fileName();
        wordListBox_->insertItem(item, name, sourceFile_);
        wordListBox_->setItemData(item, static_cast<int>(source_), kSourceRole);
        if (!sourceFile_.isEmpty()) wordListBox_->setItemData(item, sourceFile_, Qt::ToolTipRole);
    }
    if (source_ != WordListSource::BuiltIn) {
        const QString name = source_ == WordListSource::Clipboard
                                 ? QStringLiteral("Clipboard")
                                 : QFileInfo(sourceFile_).fileName();
        wordListBox_->setItemText(item, WordsCounted(name, sourceCount_));
    }
    wordListBox_->setCurrentIndex(item);
}

void WordGamesPage::StopSearches() {
    interrupted_ = phrases_->Running();
    phrases_->Stop();
}

void WordGamesPage::ResumeSearches() {
    if (!std::exchange(interrupted_, false)) return;
    Guarded([this] { Search(); });
}

void WordGamesPage::WordListReplaced(WordListSource source, const QString& file) {
    phrases_->Stop();
    interrupted_ = false;
    words_.Forget();
    source_ = source;
    sourceFile_ = file;
    sourceCount_ = session_.WordCount();
    if (source == WordListSource::BuiltIn) builtInCount_ = sourceCount_;
    ShowWordListChosen();
    Search();
}

}  // namespace quorvel
