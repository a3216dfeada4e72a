// What the pages of our own (word games, Crossword) build alike: named controls, labels that
// reach their fields, a quiet note, the results beside or above their definition with the same
// keys to copy and select, columns as wide as their widest text, and their searches stopped while
// the dictionary is replaced.
#pragma once

#include <QLatin1String>
#include <QString>
#include <functional>
#include <string>

class QAbstractItemView;
class QHeaderView;
class QLabel;
class QWidget;

namespace quorvel {

class Dialogs;

// `widget` with its object name (for tests and style sheets), its name for screen readers and its
// tool tip.
template <typename W>
W* Named(W* widget, const char* name, const char* accessibleName, const char* toolTip) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(QLatin1String(accessibleName));
    widget->setToolTip(QLatin1String(toolTip));
    return widget;
}

// A label whose Alt+letter puts the focus on `buddy`.
QLabel* BuddyLabel(const char* text, QWidget* buddy);

// A note said beside the results, not in a box: word-wrapped, selectable, hidden until it has
// something to say.
QLabel* NoteLabel(const char* name, const char* accessibleName, const char* toolTip);

// The results and the chosen row's definition, side by side or one above the other, the results
// taking `resultsShare` parts of the room to the definition's one; neither can be closed.
QWidget* ResultsAndDefinition(QWidget* results, QWidget* definition, Qt::Orientation orientation,
                              int resultsShare);

// Ctrl+C (and the context menu's Copy) runs `copy`, in place of the view's own copy of its current
// cell; Ctrl+A selects every row. Both act only while `view` has the focus.
void AddCopyAndSelectAll(QAbstractItemView* view, std::function<void()> copy);

// Column `column` of `header` fixed at the width of its title and the sort mark, or of
// `widestCell` pixels, whichever is wider.
void FixColumn(QHeaderView* header, int column, int widestCell = 0);

// Asks where to save (`caption`, `suggested` file name) and writes `latin1Text` there as UTF-8,
// whole or not at all; nothing when no file is chosen. Throws std::runtime_error, saying the file
// and why, when it cannot be written.
void SaveText(Dialogs& dialogs, const QString& caption, const QString& suggested,
              const std::string& latin1Text);

// The searches of a page stopped while the dictionary is replaced, for a scope, and resumed after
// it; a page not made yet has none.
template <typename Page>
class SearchesStopped {
  public:
    explicit SearchesStopped(Page* page) : page_(page) {
        if (page_ != nullptr) page_->StopSearches();
    }
    ~SearchesStopped() {
        if (page_ != nullptr) page_->ResumeSearches();
    }
    SearchesStopped(const SearchesStopped&) = delete;
    SearchesStopped& operator=(const SearchesStopped&) = delete;

  private:
    Page* page_;
};

}  // namespace quorvel
