// The main window's handlers.
#include "form_main.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "crossword_page.h"
#include "dialogs.h"
#include "file_bytes.h"
#include "file_drop.h"
#include "key_input.h"
#include "latin1_text.h"
#include "page_parts.h"
#include "query_rules.h"
#include "startup.h"
#include "ui_form_main.h"
#include "word_games_page.h"

namespace quorvel {
namespace {

// The window's client area as it is laid out.
constexpr QSize kDesignSize(695, 617);

// The byte sets of the key filters: Ctrl+C, Backspace, Tab, Ctrl+V, Ctrl+Z, the apostrophe, the
// letters (A to Z, and the Latin-1 letters from hex C0 to FE but for the signs D7 and F7, so that
// lists in other languages can be searched by typing), and "?" for the letter and pattern fields.
bool InLetterSet(unsigned char c) {
    const bool accented = c >= 0xC0 && c <= 0xFE && c != 0xD7 && c != 0xF7;
    return c == 3 || c == 8 || c == 9 || c == 22 || c == 26 || c == '\'' ||
           (c >= 'A' && c <= 'Z') || accented;
}

bool InPatternSet(unsigned char c) {
    return c == '?' || InLetterSet(c);
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();  // labels without word wrap size themselves to their text
}

void SetMemoText(TextBox* memo, std::string_view text) {
    memo->SetLatin1Lines(text);
}

// The number of characters in a field, as the core counts them.
std::size_t FieldLength(const QLineEdit* field) {
    return ToLatin1(field->text()).size();
}

}  // namespace

TfrmAnagram::TfrmAnagram(const Platform& platform, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TfrmAnagram>()), platform_(platform) {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    ui_->setupUi(this);
    ApplyFonts(this);
    AutoSizeLabels(ui_->TabSheet1);  // the page shown first; the others in FinishStartUp
    anchors_ = std::make_unique<Anchors>(this, kDesignSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());  // centred when first shown
    }
    ui_->PageControl->setFocus();  // the page tabs are the first stop of the tab order

    for (QLineEdit* field : {ui_->Edit1, ui_->Edit2, ui_->Edit3})
        field->installEventFilter(this);
    // Word list files are dropped anywhere on the window. The edit fields and text boxes take
    // dropped text, so a drag of files over them goes through the filter to the window's judgement.
    setAcceptDrops(true);
    WatchFileDrags(this);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* mnuSortreverorder = PopupMenu1->addAction(QStringLiteral("Sort rever order"));
    mnuSortreverorder->setObjectName(QStringLiteral("mnuSortreverorder"));
    ui_->Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(ui_->Memo1->viewport()->mapToGlobal(at));
    });

    // Handlers are bound after the controls have their initial values, so those start nothing.
    Bind(ui_->Edit1, &QLineEdit::textChanged, &TfrmAnagram::Edit1Change);
    Bind(ui_->Button2, &QPushButton::clicked, &TfrmAnagram::Button2Click);
    Bind(ui_->cbsort2ndletter, &QCheckBox::toggled, &TfrmAnagram::cbsort2ndletterClick);
    Bind(mnuSortreverorder, &QAction::triggered, &TfrmAnagram::mnuSortreverorderClick);
    Bind(ui_->Edit2, &QLineEdit::textChanged, &TfrmAnagram::Edit2Change);
    Bind(ui_->Button4, &QPushButton::clicked, &TfrmAnagram::Button4Click);
    Bind(ui_->Button5, &QPushButton::clicked, &TfrmAnagram::Button5Click);
    Bind(ui_->btnsavedic, &QPushButton::clicked, &TfrmAnagram::btnsavedicClick);
    Bind(ui_->btnloaddic, &QPushButton::clicked, &TfrmAnagram::btnloaddicClick);

    Guarded([this] { FormCreate(); });
    AfterFirstPaint(this, [this] { FinishStartUp(); });
    connect(ui_->PageControl, &QTabWidget::currentChanged, this, &TfrmAnagram::FinishStartUp);
    AddPageMadeWhenShown("wordGamesTab", QStringLiteral("Word games"),
                         &TfrmAnagram::MakeWordGamesPage);
    AddPageMadeWhenShown("crosswordTab", QStringLiteral("Crossword"),
                         &TfrmAnagram::MakeCrosswordPage);
}

// The members' order does the rest: the pages, then FormDestroy, then the session. A window that
// goes without having been shown takes its start-up hourglass with it.
TfrmAnagram::~TfrmAnagram() {
    if (!shown_) QApplication::restoreOverrideCursor();
}

void TfrmAnagram::WatchFileDrags(QWidget* root) {
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->acceptDrops()) child->installEventFilter(this);
    }
}

void TfrmAnagram::AddPageMadeWhenShown(const char* tabName, const QString& title,
                                       void (TfrmAnagram::*make)(QWidget* tab)) {
    // The tab is there from the start; the page in it is made when it is first shown, so that a
    // start pays only for the pages it shows.
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(tabName));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    const int index = ui_->PageControl->addTab(tab, title);
    connect(ui_->PageControl, &QTabWidget::currentChanged, this,
            [this, tab, index, make](int shown) {
                if (shown == index && tab->layout()->isEmpty()) (this->*make)(tab);
            });
}

void TfrmAnagram::MakeWordGamesPage(QWidget* tab) {
    wordGames_ = std::make_unique<WordGamesPage>(session_, platform_.dialogs, platform_.clipboard,
                                                 models_, builtInCount_);
    if (list_.source != WordListChooser::Source::BuiltIn)
        wordGames_->WordListReplaced(list_.source, list_.file);
    tab->layout()->addWidget(wordGames_.get());
    wordGames_->show();  // a child added to a widget on screen is shown by hand
    WatchFileDrags(wordGames_.get());
    connect(wordGames_.get(), &WordGamesPage::WordListChosen, this,
            [this](const QString& file) { Guarded([&] { LoadChosenWordList(file); }); });
}

void TfrmAnagram::MakeCrosswordPage(QWidget* tab) {
    crossword_ =
        std::make_unique<CrosswordPage>(session_, platform_.dialogs, platform_.clipboard, models_);
    tab->layout()->addWidget(crossword_.get());
    crossword_->show();
    WatchFileDrags(crossword_.get());
}

template <typename Handler>
void TfrmAnagram::Guarded(Handler&& handler) {
    RunGuarded(platform_.dialogs, std::forward<Handler>(handler));
}

template <typename Sender, typename Signal>
void TfrmAnagram::Bind(Sender* sender, Signal signal, void (TfrmAnagram::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

// --- The window ---------------------------------------------------------------------------------

void TfrmAnagram::FormCreate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);  // until the window is shown
    WordLists().CreateLists();
    WordLists().LoadBuiltInWords(platform_.resources);
    builtInCount_ = session_.WordCount();
}

void TfrmAnagram::FormShow() {
    ui_->PageControl->setCurrentIndex(0);
    QApplication::restoreOverrideCursor();
}

void TfrmAnagram::FormDestroy() noexcept {
    WordLists().FreeLists();
}

void TfrmAnagram::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show: a window restored from the taskbar is shown again by the system.
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

void TfrmAnagram::FinishStartUp() {
    // What the first frame does not show waits until it is on screen, or until another page is
    // shown before that: the labels of the pages not shown yet fit their text, and the window may
    // then be made smaller down to where a control of any page would be cut.
    if (startUpFinished_) return;
    startUpFinished_ = true;
    AutoSizeLabels(ui_->TabSheet2);
    setMinimumSize(SmallestWholeSize(this, ui_->PageControl));
}

void TfrmAnagram::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    anchors_->Apply(size());
}

// --- The Anagram page ---------------------------------------------------------------------------

void TfrmAnagram::Edit1Change() {
    const std::size_t length = FieldLength(ui_->Edit1);

    SetCaption(ui_->Label2, QString::number(length));
    if (ui_->cbinteractive->isChecked() && length >= kShortestInteractivePool) Button2Click();
}

void TfrmAnagram::Button2Click() {
    const std::string pool = ToLatin1(ui_->Edit1->text());
    const bool byLastLetter = ui_->cbsort2ndletter->isChecked();
    ui_->Memo1->clear();
    const AnagramLists& found = WordLists().FindAnagrams(pool, byLastLetter);
    SetMemoText(ui_->Memo1, found.grouped);
    SetCaption(ui_->Label1, QString::fromLatin1(found.total));
    SetMemoText(ui_->Memo2, found.flowed);
}

void TfrmAnagram::cbsort2ndletterClick() {
    Button2Click();
}

void TfrmAnagram::mnuSortreverorderClick() {
    // The menu's one item does nothing.
}

// --- The Word search page -------------------------------------------------------------------

void TfrmAnagram::Edit2Change() {
    SetCaption(ui_->Label4, QString::number(FieldLength(ui_->Edit2)));
}

void TfrmAnagram::Button4Click() {
    const auto found =
        PatternSearch(ToLatin1(ui_->Edit2->text()), WordLists()[WordListSet::kDictionary]);
    if (found) ShowWordsFound(*found);  // fewer than two characters: nothing changes
}

void TfrmAnagram::Button5Click() {
    const auto found = FragmentSearch(ToLatin1(ui_->Edit3->text()), CheckedFragmentKind(),
                                      WordLists()[WordListSet::kDictionary]);
    if (found) ShowWordsFound(*found);
}

std::optional<FragmentKind> TfrmAnagram::CheckedFragmentKind() const {
    if (ui_->rgoption0->isChecked()) return FragmentKind::EndsWith;
    if (ui_->rgoption1->isChecked()) return FragmentKind::InsideNotFirst;
    if (ui_->rgoption2->isChecked()) return FragmentKind::BeginsWith;
    return std::nullopt;
}

void TfrmAnagram::ShowWordsFound(const WordsFound& found) {
    SetMemoText(ui_->Memo3, LinesText(found));
    SetCaption(ui_->Label3, FromLatin1(WordsFoundTotal(found.size())));
}

void TfrmAnagram::btnsavedicClick() {
    const std::string message =
        SaveDictionary(WordLists()[WordListSet::kDictionary], platform_.clipboard);
    platform_.dialogs.ShowMessage(FromLatin1(message));
}

void TfrmAnagram::btnloaddicClick() {
    // Nothing on the first two pages is redone: the results stay until the next search. The
    // finder's summary of the new words is part of the load, not of the next keystroke. The word
    // games and Crossword pages search the new words at once.
    const SearchesStopped stopped(wordGames_.get());
    const SearchesStopped crosswordStopped(crossword_.get());
    const auto message = WordLists().LoadDictionary(platform_.clipboard);
    if (!message) return;
    WordListReplaced(WordListChooser::Source::Clipboard);
    platform_.dialogs.ShowMessage(FromLatin1(*message));
}

// --- A word list file dropped on the window -----------------------------------------------------

void TfrmAnagram::FormDropFile(const QString& file) {
    platform_.dialogs.ShowMessage(FromLatin1(LoadWordListFile(file)));
}

std::string TfrmAnagram::LoadWordListFile(const QString& file) {
    // As after a load from the clipboard, nothing on the first two pages is redone.
    const SearchesStopped stopped(wordGames_.get());
    const SearchesStopped crosswordStopped(crossword_.get());
    std::string message;
    try {
        message = WordLists().LoadDictionaryFile(SystemFileName(file));
    } catch (const FileError& e) {
        // The system's message names the file in its own encoding; the error box shows Latin-1.
        throw FileError(ToLatin1(QString::fromLocal8Bit(e.what())));
    }
    WordListReplaced(WordListChooser::Source::File, file);
    return message;
}

void TfrmAnagram::LoadChosenWordList(const QString& file) {
    // The chooser shows how many words the list brought: no box to close.
    if (!file.isEmpty()) {
        LoadWordListFile(file);
        return;
    }
    const SearchesStopped stopped(wordGames_.get());
    const SearchesStopped crosswordStopped(crossword_.get());
    WordLists().LoadBuiltInWords(platform_.resources);
    WordListReplaced(WordListChooser::Source::BuiltIn);
}

void TfrmAnagram::WordListReplaced(WordListChooser::Source source, const QString& file) {
    list_ = {source, file};
    if (source == WordListChooser::Source::BuiltIn) builtInCount_ = session_.WordCount();
    if (wordGames_) wordGames_->WordListReplaced(source, file);
    if (crossword_) crossword_->WordListReplaced();
}

void TfrmAnagram::dragEnterEvent(QDragEnterEvent* event) {
    JudgeFileDrag(event);
}

void TfrmAnagram::dragMoveEvent(QDragMoveEvent* event) {
    JudgeFileDrag(event);
}

void TfrmAnagram::dropEvent(QDropEvent* event) {
    JudgeFileDrag(event);
}

void TfrmAnagram::JudgeFileDrag(QDropEvent* event) {
    Guarded([&] {
        const std::optional<QString> file = DraggedFile(*event->mimeData());
        const bool dropped = event->type() == QEvent::Drop;
        // A folder is refused while it is dragged. One that slips through (a file replaced by a
        // folder before the drop) is reported by the load, as any file that cannot be read.
        if (!file || (!dropped && QFileInfo(*file).isDir()) ||
            !event->possibleActions().testFlag(Qt::CopyAction)) {
            event->ignore();  // the system shows that the drag cannot be dropped here
            return;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (!dropped) return;
        // The program the file came from waits until the drop is over; the load and its message
        // box come after that.
        QMetaObject::invokeMethod(
            this, [this, file = *file] { Guarded([&] { FormDropFile(file); }); },
            Qt::QueuedConnection);
    });
}

// --- The key filters ----------------------------------------------------------------------------

void TfrmAnagram::Edit2KeyPress(QObject* /*sender*/, char& key) {
    // A letter goes through a filter as its capital; the field shows it in upper case.
    if (!InPatternSet(UpperCaseLatin1(static_cast<unsigned char>(key)))) key = 0;
}

void TfrmAnagram::Edit3KeyPress(QObject* /*sender*/, char& key) {
    if (!InLetterSet(UpperCaseLatin1(static_cast<unsigned char>(key)))) key = 0;
}

bool TfrmAnagram::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (CarriesLocalFiles(*drag->mimeData())) {
            JudgeFileDrag(drag);
            return true;  // a refused drag goes on to the field's parents, as any refused drag
        }
    }
    bool discarded = false;
    Guarded([&] {
        if (watched == ui_->Edit1 || watched == ui_->Edit2) {
            discarded = FilterKeys(watched, event, &TfrmAnagram::Edit2KeyPress);
        } else if (watched == ui_->Edit3) {
            discarded = FilterKeys(watched, event, &TfrmAnagram::Edit3KeyPress);
        }
    });
    return discarded || QWidget::eventFilter(watched, event);
}

// Passes each typed character of a key press or of input-method text through the field's filter.
// Returns whether the event is to be discarded.
bool TfrmAnagram::FilterKeys(QObject* field, QEvent* event, KeyPressHandler handler) {
    auto keep = [&](const std::string& typed) {
        std::string kept;
        for (char key : typed) {
            (this->*handler)(field, key);
            if (key != 0) kept += key;
        }
        return kept;
    };
    if (event->type() == QEvent::KeyPress) {
        const TypedKeys typed = TypedCharacters(*static_cast<QKeyEvent*>(event));
        if (!typed.typesSomething) return false;  // editing keys keep their usual effect
        const std::string kept = keep(typed.characters);
        if (typed.allInLatin1 && kept == typed.characters) return false;
        // Some of several characters typed at once are refused: insert the others ourselves.
        if (!kept.empty()) {
            static_cast<QLineEdit*>(field)->insert(UpperCaseLatin1(QString::fromLatin1(kept)));
        }
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        const QString commit = im->commitString();
        if (commit.isEmpty()) return false;
        std::string latin1;
        for (const QChar c : commit) {
            if (c.unicode() <= 255) latin1 += static_cast<char>(c.unicode());
        }
        im->setCommitString(QString::fromLatin1(keep(latin1)), im->replacementStart(),
                            im->replacementLength());
    }
    return false;
}

}  // namespace quorvel
