// The window's own timings on the offscreen platform: one keystroke into the letter field, from the
// key event to the three results written and the window repainted, with the real TfrmAnagram; big
// clipboard loads through the load button, and a big word list file dropped on the window, with
// keystrokes after each; the word games page: keystrokes to painted results, phrase searches
// ranked on their workers, and 100,000 rows shown, with the language model read and without; and
// the Crossword page's keystrokes and first anagrams.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QTest>
#include <QUrl>
#include <chrono>
#include <memory>

#include <sys/resource.h>

#include "big_words.h"
#include "fake_clipboard.h"
#include "form_main.h"
#include "pools.h"
#include "private_runtime_dir.h"
#include "qt_clipboard.h"
#include "recording_dialogs.h"
#include "shuffled_words.h"
#include "system_drag.h"
#include "crossword_page.h"
#include "word_games_page.h"

namespace {

using namespace quorvel;

using pools::kThursday;
using pools::kTwentyLetters;

struct OpenWindow {
    fakes::RecordingDialogs dialogs;
    fakes::FakeClipboard fakeClipboard;
    QtClipboard qtClipboard;
    std::unique_ptr<TfrmAnagram> form;
    QLineEdit* edit1 = nullptr;

    // With `realClipboard` the window exchanges its dictionary with Qt's clipboard.
    explicit OpenWindow(bool realClipboard = false) {
        Clipboard& clipboard = realClipboard ? static_cast<Clipboard&>(qtClipboard)
                                             : static_cast<Clipboard&>(fakeClipboard);
        form = std::make_unique<TfrmAnagram>(Platform{dialogs, ProgramResources(), clipboard});
        form->show();
        form->activateWindow();
        (void)QTest::qWaitForWindowExposed(form.get());
        edit1 = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        edit1->setFocus();
    }
};

// Made at first use, and closed by main() while the application still exists.
std::unique_ptr<OpenWindow> gWindow;
std::unique_ptr<OpenWindow> gBigListWindow;
std::unique_ptr<OpenWindow> gDroppedListWindow;
std::unique_ptr<OpenWindow> gPageWindow;
std::unique_ptr<OpenWindow> gPageBigListWindow;

OpenWindow& Window() {
    if (!gWindow) gWindow = std::make_unique<OpenWindow>();
    return *gWindow;
}

// How the window is drawn after the key: all of it, as QWidget::repaint() forces (the stricter
// figure), or what the key changed, as the event loop draws it next (what the user waits for).
enum class Drawn { Whole, Changed };

void Draw(QWidget& form, Drawn drawn) {
    if (drawn == Drawn::Whole) {
        form.repaint();
    } else {
        QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
    }
}

// The field holds the pool but its last letter, drawn on screen; the timed part is the key of the
// last letter (the finder runs inside its handler) and the window's drawing.
void KeystrokeIn(OpenWindow& w, benchmark::State& state, const char* pool, Drawn drawn) {
    const QString letters = QString::fromLatin1(pool);
    const QChar last = letters.back();
    w.edit1->setText(letters.chopped(1));
    w.form->repaint();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(w.edit1, last.toLatin1());
        Draw(*w.form, drawn);
        state.PauseTiming();
        QTest::keyClick(w.edit1, Qt::Key_Backspace);
        w.form->repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (w.edit1->text() != letters.chopped(1)) state.SkipWithError("the field lost its letters");
}

void Keystroke(benchmark::State& state, const char* pool, Drawn drawn) {
    KeystrokeIn(Window(), state, pool, drawn);
}

// The whole window repainted with nothing changed: what the stricter figure spends on the window's
// frame, tabs, buttons and scroll bars, whatever the keystroke did.
void RepaintAlone(benchmark::State& state) {
    OpenWindow& w = Window();
    for (auto _ : state)
        w.form->repaint();
}
BENCHMARK(RepaintAlone)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Keystroke, THURSDAY, kThursday, Drawn::Whole)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, twenty_letters, kTwentyLetters, Drawn::Whole)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, THURSDAY_changed_parts, kThursday, Drawn::Changed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, twenty_letters_changed_parts, kTwentyLetters, Drawn::Changed)
    ->Unit(benchmark::kMillisecond);

// 50 MB of short words in no order on the clipboard (Qt's own, as another program would leave
// them), loaded by the load button: the text taken over from Qt, the words sorted, the finder's
// summary made. scripts/bench runs it apart (--benchmark_filter=LoadFifty), since it leaves the
// process big and changes the dictionary that the keystrokes above run over.
void LoadFiftyMegabytesThroughTheButton(benchmark::State& state) {
    fakes::RecordingDialogs dialogs;
    QtClipboard clipboard;
    TfrmAnagram form(Platform{dialogs, ProgramResources(), clipboard});
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(fakes::ShuffledWords(50'000'000).text));
    auto* load = form.findChild<QPushButton*>(QStringLiteral("btnloaddic"));
    for (auto _ : state)
        load->click();
    if (dialogs.messages.size() != static_cast<qsizetype>(state.iterations()))
        state.SkipWithError("the load gave no message");
    state.counters["words"] = form.WordLists()[WordListSet::kDictionary].Count();
}
BENCHMARK(LoadFiftyMegabytesThroughTheButton)->Unit(benchmark::kMillisecond);

// Debian's wbritish-insane (about 650,000 entries) put on Qt's clipboard as another program leaves
// it, loaded by the load button, then a keystroke over it, what it changed drawn (the list as
// BigWordsPath finds it; without one the benchmark is skipped). scripts/bench runs it apart, with
// the 50 MB load, since it changes the dictionary.
OpenWindow* BigListWindow() {
    if (!gBigListWindow) {
        QFile file(QString::fromStdString(BigWordsPath()));
        if (!file.open(QIODevice::ReadOnly)) return nullptr;
        QGuiApplication::clipboard()->setText(QString::fromUtf8(file.readAll()));
        auto window = std::make_unique<OpenWindow>(true);
        window->form->findChild<QPushButton*>(QStringLiteral("btnloaddic"))->click();
        if (window->dialogs.messages.size() != 1) return nullptr;
        gBigListWindow = std::move(window);
    }
    return gBigListWindow.get();
}

void KeystrokeOverBigList(benchmark::State& state, const char* pool) {
    OpenWindow* w = BigListWindow();
    if (w == nullptr) {
        state.SkipWithError("no big word list loaded (install wbritish-insane)");
        return;
    }
    KeystrokeIn(*w, state, pool, Drawn::Changed);
    state.counters["words"] = w->form->WordLists()[WordListSet::kDictionary].Count();
}
BENCHMARK_CAPTURE(KeystrokeOverBigList, THURSDAY, kThursday)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeOverBigList, twenty_letters, kTwentyLetters)
    ->Unit(benchmark::kMillisecond);

// Debian's wbritish-insane (6.9 MB of UTF-8) dropped on the window as a file, from the drop to the
// message: the file read, decoded, loaded and the finder's summary made (the list as BigWordsPath
// finds it; without one the benchmark is skipped). Then keystrokes over the dropped list, to set
// beside those after the clipboard load of the same list above. scripts/bench runs them apart with
// the other big lists.
void DropBigListFile(benchmark::State& state) {
    const QString path = QString::fromStdString(BigWordsPath());
    if (!QFile::exists(path)) {
        state.SkipWithError("no big word list to drop (install wbritish-insane)");
        return;
    }
    if (!gDroppedListWindow) gDroppedListWindow = std::make_unique<OpenWindow>();
    OpenWindow& w = *gDroppedListWindow;
    w.dialogs.messages.clear();  // the benchmark may be run several times over the same window
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    fakes::SystemDrag drag(*w.form, data);
    auto* spot = w.form->findChild<QWidget*>(QStringLiteral("Memo2"));
    for (auto _ : state) {
        state.PauseTiming();
        const qsizetype messages = w.dialogs.messages.size();
        const bool taken = drag.Enter(*spot).moved;
        state.ResumeTiming();
        if (!taken || !w.dialogs.errors.isEmpty()) break;
        drag.Drop();
        while (w.dialogs.messages.size() == messages && w.dialogs.errors.isEmpty())
            QCoreApplication::processEvents();
    }
    if (!w.dialogs.errors.isEmpty() || w.dialogs.messages.size() != state.iterations()) {
        state.SkipWithError("the drop gave no message");
        gDroppedListWindow.reset();
        return;
    }
    state.counters["words"] = w.form->WordLists()[WordListSet::kDictionary].Count();
}
BENCHMARK(DropBigListFile)->Unit(benchmark::kMillisecond);

void KeystrokeOverDroppedBigList(benchmark::State& state, const char* pool) {
    if (!gDroppedListWindow || gDroppedListWindow->dialogs.messages.isEmpty()) {
        state.SkipWithError("no big word list dropped (DropBigListFile runs first)");
        return;
    }
    // The keystrokes compare with those after the clipboard load only over the same words.
    const auto& dropped = gDroppedListWindow->form->WordLists()[WordListSet::kDictionary];
    if (gBigListWindow &&
        gBigListWindow->form->WordLists()[WordListSet::kDictionary].Text() != dropped.Text()) {
        state.SkipWithError("the drop and the clipboard load gave different dictionaries");
        return;
    }
    KeystrokeIn(*gDroppedListWindow, state, pool, Drawn::Changed);
    state.counters["words"] = dropped.Count();
}
BENCHMARK_CAPTURE(KeystrokeOverDroppedBigList, THURSDAY, kThursday)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeOverDroppedBigList, twenty_letters, kTwentyLetters)
    ->Unit(benchmark::kMillisecond);

// --- The word games page ------------------------------------------------------------------------

// A window on the word games page, in `mode`, over the built-in list or, with `bigList`, over the
// big list dropped on it (nullptr when there is none).
OpenWindow* PageWindow(bool bigList) {
    std::unique_ptr<OpenWindow>& window = bigList ? gPageBigListWindow : gPageWindow;
    if (!window) {
        auto w = std::make_unique<OpenWindow>();
        if (bigList) {
            const QString path = QString::fromStdString(BigWordsPath());
            if (!QFile::exists(path)) return nullptr;
            w->form->FormDropFile(path);
        }
        w->form->findChild<QTabWidget*>(QStringLiteral("PageControl"))->setCurrentIndex(2);
        window = std::move(w);
    }
    return window.get();
}

template <typename T>
T* Find(OpenWindow& w, const char* name) {
    return w.form->findChild<T*>(QLatin1String(name));
}

// Keystroke to painted results: `field` holds `text` but its last character; the key of that
// character is timed with the search it starts and the drawing of what changed.
void PageKeystroke(benchmark::State& state, bool bigList, const char* mode, const char* field,
                   const char* text) {
    OpenWindow* w = PageWindow(bigList);
    if (w == nullptr) return state.SkipWithError("no big word list (install wbritish-insane)");
    Find<QRadioButton>(*w, mode)->setChecked(true);
    auto* edit = Find<QLineEdit>(*w, field);
    const QString letters = QString::fromLatin1(text);
    const QChar last = letters.back();
    edit->setFocus();
    edit->setText(letters);  // the first search over the list makes its index: not timed
    edit->setText(letters.chopped(1));
    w->form->repaint();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(edit, last.toLatin1());
        Draw(*w->form, Drawn::Changed);
        state.PauseTiming();
        QTest::keyClick(edit, Qt::Key_Backspace);
        w->form->repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = Find<QTableView>(*w, "resultsView")->model()->rowCount();
    edit->clear();
}

constexpr char kSevenAndTwoBlanks[] = "RETAINS??";
constexpr char kTwentyAndTwoBlanks[] = "ABCDEFGHILMNOPRSTUWY??";

BENCHMARK_CAPTURE(PageKeystroke, words_seven_two_blanks, false, "wordsMode", "poolEdit",
                  kSevenAndTwoBlanks)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageKeystroke, words_twenty_two_blanks, false, "wordsMode", "poolEdit",
                  kTwentyAndTwoBlanks)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageKeystroke, pattern_C_T_N, false, "patternMode", "patternEdit", "C*T*N")
    ->Unit(benchmark::kMillisecond);
// Over the big list: scripts/bench runs these with the other big lists.
BENCHMARK_CAPTURE(PageKeystroke, BigList_words_seven_two_blanks, true, "wordsMode", "poolEdit",
                  kSevenAndTwoBlanks)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageKeystroke, BigList_words_twenty_two_blanks, true, "wordsMode", "poolEdit",
                  kTwentyAndTwoBlanks)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageKeystroke, BigList_pattern_C_T_N, true, "patternMode", "patternEdit", "C*T*N")
    ->Unit(benchmark::kMillisecond);

// The page's language model read and the list's words looked up in it, as after a first search:
// a word the model holds then shows how common it is. False when that does not come (no model).
bool ModelRead(OpenWindow& w) {
    Find<QRadioButton>(w, "wordsMode")->setChecked(true);
    auto* edit = Find<QLineEdit>(w, "poolEdit");
    edit->setText(QStringLiteral("THE"));
    QAbstractItemModel* rows = Find<QTableView>(w, "resultsView")->model();
    const auto commonShown = [rows] {
        for (int row = 0; row < rows->rowCount(); ++row)
            if (!rows->index(row, 4).data().toString().isEmpty()) return true;
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!commonShown() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    const bool read = commonShown();
    edit->clear();
    return read;
}

bool Searching(OpenWindow& w) {
    return Find<QLabel>(w, "countLabel")->text().startsWith(QLatin1String("Searching"));
}

// Phrases of 20 letters, 4 words at most, over the built-in list, ranked with the language model
// (read before): each iteration types the last letter and times what `figure` says, the first
// rows painted, a keystroke while the search runs, its stop, or its end with the rows in their
// final order (445,546 anagrams ranked, the best 100,000 shown). Every search is stopped before
// the next iteration.
enum class PhraseFigure { FirstRows, KeystrokeDuring, Cancel, FinalOrder };

void PagePhrases(benchmark::State& state, PhraseFigure figure) {
    using Clock = std::chrono::steady_clock;
    OpenWindow& w = *PageWindow(false);
    if (!ModelRead(w)) return state.SkipWithError("no language model (install pocketsphinx-en-us)");
    auto* page = Find<WordGamesPage>(w, "wordGamesPage");
    Find<QRadioButton>(w, "phrasesMode")->setChecked(true);
    Find<QSpinBox>(w, "maxWordsSpin")->setValue(4);
    auto* edit = Find<QLineEdit>(w, "poolEdit");
    QAbstractItemModel* rows = Find<QTableView>(w, "resultsView")->model();
    const QString letters = QString::fromLatin1(kTwentyLetters);
    edit->setFocus();
    for (auto _ : state) {
        edit->setText(letters.chopped(1));
        page->StopSearches();
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        QTest::keyClick(edit, letters.back().toLatin1());
        if (figure == PhraseFigure::FinalOrder) {
            while (Searching(w))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            Draw(*w.form, Drawn::Changed);
        } else if (figure != PhraseFigure::FirstRows) {
            while (rows->rowCount() == 0)  // it runs, rows shown
                QCoreApplication::processEvents();
        } else {
            while (rows->rowCount() == 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            Draw(*w.form, Drawn::Changed);
        }
        const auto during = Clock::now();
        if (figure == PhraseFigure::KeystrokeDuring) {
            QTest::keyClick(edit, Qt::Key_Backspace);  // a change: the search begins anew
            Draw(*w.form, Drawn::Changed);
        } else if (figure == PhraseFigure::Cancel) {
            page->StopSearches();  // the change's cancel, and the wait until the worker has gone
        }
        const auto end = Clock::now();
        const bool fromKey =
            figure == PhraseFigure::FirstRows || figure == PhraseFigure::FinalOrder;
        const auto timed = fromKey ? during - start : end - during;
        state.SetIterationTime(std::chrono::duration<double>(timed).count());
    }
    state.counters["rows"] = rows->rowCount();
    page->StopSearches();
    edit->clear();
    Find<QRadioButton>(w, "wordsMode")->setChecked(true);
}
BENCHMARK_CAPTURE(PagePhrases, first_rows, PhraseFigure::FirstRows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePhrases, keystroke_during, PhraseFigure::KeystrokeDuring)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePhrases, cancel, PhraseFigure::Cancel)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PagePhrases, final_order, PhraseFigure::FinalOrder)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The window closed while the page searches phrases of six words over wbritish-insane and shows
// 100,000 rows of them, all chosen and copied: from the close to the window gone, its search
// stopped and everything it held freed.
void PageClosedDuringPhraseSearch(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const QString path = QString::fromStdString(BigWordsPath());
    if (!QFile::exists(path))
        return state.SkipWithError("no big word list (install wbritish-insane)");
    for (auto _ : state) {
        auto w = std::make_unique<OpenWindow>();
        w->form->FormDropFile(path);
        Find<QTabWidget>(*w, "PageControl")->setCurrentIndex(2);
        Find<QRadioButton>(*w, "phrasesMode")->setChecked(true);
        Find<QSpinBox>(*w, "maxWordsSpin")->setValue(6);
        Find<QLineEdit>(*w, "poolEdit")->setText(QString::fromLatin1(kTwentyLetters));
        auto* view = Find<QTableView>(*w, "resultsView");
        while (view->model()->rowCount() < 100'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const auto start = Clock::now();
        w.reset();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(PageClosedDuringPhraseSearch)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The window with 100,000 rows on the page: 120,000 words of four letters through the clipboard,
// all spelled by four blanks. The peak memory is the process's, so scripts/bench runs it alone
// (--benchmark_filter=HundredThousandRows) and reads it from outside; the counter says it too.
void HundredThousandRows(benchmark::State& state) {
    std::string words;
    for (int n = 0; n < 120'000; ++n)
        words += std::string{char('A' + n / 17576), char('A' + n / 676 % 26),
                             char('A' + n / 26 % 26), char('A' + n % 26), '\n'};
    OpenWindow w;
    w.fakeClipboard.HoldText(words);
    Find<QPushButton>(w, "btnloaddic")->click();
    Find<QTabWidget>(w, "PageControl")->setCurrentIndex(2);
    auto* edit = Find<QLineEdit>(w, "poolEdit");
    auto* view = Find<QTableView>(w, "resultsView");
    for (auto _ : state) {
        edit->setText(QStringLiteral("????"));
        w.form->repaint();
        view->scrollToBottom();
        w.form->repaint();
        state.PauseTiming();
        edit->clear();
        state.ResumeTiming();
    }
    edit->setText(QStringLiteral("????"));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = view->model()->rowCount();
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(HundredThousandRows)->Unit(benchmark::kMillisecond);

// The window with the language model read and 100,000 phrases ranked on the page, the best of the
// 445,546 of 20 letters in 4 words at most over the built-in list. Its peak memory is the
// process's: scripts/bench runs it alone (--benchmark_filter=RankedHundredThousandRows).
void RankedHundredThousandRows(benchmark::State& state) {
    OpenWindow w;
    Find<QTabWidget>(w, "PageControl")->setCurrentIndex(2);
    if (!ModelRead(w)) return state.SkipWithError("no language model (install pocketsphinx-en-us)");
    Find<QRadioButton>(w, "phrasesMode")->setChecked(true);
    Find<QSpinBox>(w, "maxWordsSpin")->setValue(4);
    auto* edit = Find<QLineEdit>(w, "poolEdit");
    auto* view = Find<QTableView>(w, "resultsView");
    for (auto _ : state) {
        edit->setText(QString::fromLatin1(kTwentyLetters));
        while (Searching(w))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        view->scrollToBottom();
        w.form->repaint();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = view->model()->rowCount();
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(RankedHundredThousandRows)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- The Crossword page -------------------------------------------------------------------------

std::unique_ptr<OpenWindow> gCrosswordWindow;

// A window on the Crossword page over the built-in list, the light of ten squares typed, the clue
// typed once whole so that the pronouncing dictionary and the language model are read (the model
// on its worker: waited for, until an answer shows how common it is).
OpenWindow& CrosswordWindow() {
    if (!gCrosswordWindow) {
        auto w = std::make_unique<OpenWindow>();
        Find<QTabWidget>(*w, "PageControl")->setCurrentIndex(3);
        Find<QLineEdit>(*w, "lightEdit")->setText(QString::fromLatin1(pools::kTenSquareLight));
        Find<QLineEdit>(*w, "clueEdit")->setText(QString::fromLatin1(pools::kClueText));
        QAbstractItemModel* rows = Find<QTreeView>(*w, "resultsView")->model();
        const auto common = [rows] {
            for (int device = 0; device < rows->rowCount(); ++device) {
                const QModelIndex parent = rows->index(device, 0);
                for (int row = 0; row < rows->rowCount(parent); ++row)
                    if (!rows->index(row, 3, parent).data().toString().isEmpty()) return true;
            }
            return false;
        };
        (void)QTest::qWaitFor(common, 10000);
        gCrosswordWindow = std::move(w);
    }
    return *gCrosswordWindow;
}

// Goal: a keystroke in the clue (60 characters, a light of ten squares) to painted results under
// 16 ms: every device but the anagrams run on the keystroke, the anagrams' search is started on its
// worker, and what changed is drawn. The search is stopped before the next keystroke.
void CrosswordPageKeystroke(benchmark::State& state) {
    OpenWindow& w = CrosswordWindow();
    auto* page = Find<CrosswordPage>(w, "crosswordPage");
    auto* clue = Find<QLineEdit>(w, "clueEdit");
    const QString text = QString::fromLatin1(pools::kClueText);
    clue->setFocus();
    clue->setText(text.chopped(1));
    page->StopSearches();
    w.form->repaint();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(clue, text.back().toLatin1());
        Draw(*w.form, Drawn::Changed);
        state.PauseTiming();
        page->StopSearches();
        QTest::keyClick(clue, Qt::Key_Backspace);
        page->StopSearches();
        w.form->repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["devices"] =
        static_cast<double>(Find<QTreeView>(w, "resultsView")->model()->rowCount());
}
BENCHMARK(CrosswordPageKeystroke)->Unit(benchmark::kMillisecond);

// Goal: the anagrams' first rows painted under 100 ms after that keystroke.
void CrosswordPageAnagramsFirstRows(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    OpenWindow& w = CrosswordWindow();
    auto* page = Find<CrosswordPage>(w, "crosswordPage");
    auto* clue = Find<QLineEdit>(w, "clueEdit");
    QAbstractItemModel* rows = Find<QTreeView>(w, "resultsView")->model();
    const auto anagrams = [rows] {
        return rows->rowCount() > 0 &&
               rows->index(0, 0).data().toString().startsWith(QLatin1String("Anagram"));
    };
    const QString text = QString::fromLatin1(pools::kClueText);
    clue->setFocus();
    for (auto _ : state) {
        clue->setText(text.chopped(1));
        page->StopSearches();
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        QTest::keyClick(clue, text.back().toLatin1());
        while (!anagrams())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Draw(*w.form, Drawn::Changed);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    page->StopSearches();
}
BENCHMARK(CrosswordPageAnagramsFirstRows)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The window is drawn off screen; no display is needed, nor a session's runtime directory.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const quorvel::support::PrivateRuntimeDir runtimeDir;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gWindow.reset();
    gBigListWindow.reset();
    gDroppedListWindow.reset();
    gPageWindow.reset();
    gPageBigListWindow.reset();
    gCrosswordWindow.reset();
    return 0;
}
