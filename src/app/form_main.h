// The main window, TfrmAnagram: it takes the inputs from its controls, calls the core, and writes
// the results back into its controls. Every handler does one thing.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "clipboard.h"
#include "dictionary.h"
#include "form_layout.h"
#include "model_reader.h"
#include "session.h"
#include "word_list_chooser.h"
#include "word_search.h"

namespace Ui {
class TfrmAnagram;
}
class QMenu;

namespace quorvel {

class CrosswordPage;
class Dialogs;
class WordGamesPage;

// The services of the platform the window relies on; tests give it doubles.
struct Platform {
    Dialogs& dialogs;
    const ResourceLookup& resources;
    Clipboard& clipboard;
};

class TfrmAnagram : public QWidget {
    Q_OBJECT

  public:
    explicit TfrmAnagram(const Platform& platform, QWidget* parent = nullptr);
    ~TfrmAnagram() override;

    // The window's own events.
    void FormCreate();
    void FormShow();
    void FormDestroy() noexcept;

    // The window's word lists (slot 1 the dictionary, slots 2 to 12 the anagram finder's length
    // groups) with what the finder keeps beside them. Made by FormCreate and freed by FormDestroy.
    Session& WordLists() { return session_; }

    // The Anagram page.
    void Edit1Change();
    void Button2Click();
    void cbsort2ndletterClick();
    void mnuSortreverorderClick();

    // The Word search page.
    void Edit2Change();
    void Button4Click();
    void Button5Click();
    void btnsavedicClick();
    void btnloaddicClick();

    // A word list file dropped anywhere on the window, on either page: it replaces the dictionary
    // as btnloaddicClick does with the clipboard's text.
    void FormDropFile(const QString& file);

    // A word list chosen on the word games page: a file, loaded as a dropped file is, or the
    // built-in list (an empty name), loaded anew; the chooser shows its number of words.
    void LoadChosenWordList(const QString& file);

    // The key filters: each sees a typed character before its field does and may discard it by
    // setting it to 0. Edit2KeyPress serves Edit1 and Edit2, Edit3KeyPress serves Edit3.
    void Edit2KeyPress(QObject* sender, char& key);
    void Edit3KeyPress(QObject* sender, char& key);

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    using KeyPressHandler = void (TfrmAnagram::*)(QObject*, char&);

    // Runs a handler so that no error leaves it: an error is shown in the standard error box and
    // the program goes on.
    template <typename Handler>
    void Guarded(Handler&& handler);
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, void (TfrmAnagram::*handler)());
    bool FilterKeys(QObject* field, QEvent* event, KeyPressHandler handler);
    // Takes a drag of one word list file (as a copy: the file stays where it is) and refuses every
    // other; a drop taken starts FormDropFile once the drop is over.
    void JudgeFileDrag(QDropEvent* event);
    // The fragment search's kind, from the radio item checked; none for no item checked.
    std::optional<FragmentKind> CheckedFragmentKind() const;
    // Memo3 and Label3 after a word search.
    void ShowWordsFound(const WordsFound& found);
    // Takes drags of files over `root`'s children that take dropped text (see JudgeFileDrag).
    void WatchFileDrags(QWidget* root);
    // A page's tab, after the pages before it, with the page in it made by `make` when the tab is
    // first shown: the word games page's after the two pages of the .ui, then the Crossword page's.
    void AddPageMadeWhenShown(const char* tabName, const QString& title,
                              void (TfrmAnagram::*make)(QWidget* tab));
    void MakeWordGamesPage(QWidget* tab);
    // The window's start-up, finished once its first frame is on screen: see the definition.
    void FinishStartUp();
    void MakeCrosswordPage(QWidget* tab);
    // Loads a word list file as a drop does; returns what the drop's box says.
    std::string LoadWordListFile(const QString& file);
    // After a load: where the dictionary came from, for the word games page, now or once made.
    void WordListReplaced(WordListChooser::Source source, const QString& file = {});

    // Runs FormDestroy as the window goes, from where it is declared: after the pages below,
    // whose searches read the session, have gone, and before the session itself.
    struct DestroyEvent {
        TfrmAnagram& form;
        ~DestroyEvent() { form.FormDestroy(); }
    };

    std::unique_ptr<Ui::TfrmAnagram> ui_;
    Platform platform_;
    QMenu* PopupMenu1 = nullptr;
    std::unique_ptr<Anchors> anchors_;
    bool shown_ = false;
    bool startUpFinished_ = false;
    Session session_;
    // Where the dictionary came from, and how many words the built-in list has.
    struct ListLoaded {
        WordListChooser::Source source = WordListChooser::Source::BuiltIn;
        QString file;
    };
    ListLoaded list_;
    std::size_t builtInCount_ = 0;
    DestroyEvent destroyEvent_{*this};
    // The language model the pages rank with, read when a page first asks: one for the window, and
    // declared before the pages, whose workers read it.
    ModelReader models_;
    // Owned here, though they sit in the page control: members go before the base QWidget deletes
    // its children, so the pages and their searches go before the session and the model they read.
    std::unique_ptr<WordGamesPage> wordGames_;
    std::unique_ptr<CrosswordPage> crossword_;
};

}  // namespace quorvel
