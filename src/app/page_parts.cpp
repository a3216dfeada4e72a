// The parts the pages of our own build alike.
#include "page_parts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSaveFile>
#include <QSplitter>
#include <QStyle>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "dialogs.h"
#include "latin1_text.h"

namespace quorvel {
namespace {

// A view copies its current cell on Ctrl+C by itself; the page's copy of whole rows wins.
class RowCopyWins : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride to the focused widget before it looks for a shortcut; if the
        // widget accepts it, the key arrives as a plain key press and no action fires. Returning
        // true keeps the event from the view, and leaving it ignored lets the Copy action run.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QLabel* BuddyLabel(const char* text, QWidget* buddy) {
    auto* label = new QLabel(QLatin1String(text));
    label->setBuddy(buddy);
    return label;
}

QLabel* NoteLabel(const char* name, const char* accessibleName, const char* toolTip) {
    auto* note = Named(new QLabel, name, accessibleName, toolTip);
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An explicit hide lasts when the parent is shown, so the note stays out of sight until a
    // caller shows it.
    note->hide();
    return note;
}

QWidget* ResultsAndDefinition(QWidget* results, QWidget* definition, Qt::Orientation orientation,
                              int resultsShare) {
    auto* split = new QSplitter(orientation);
    split->setChildrenCollapsible(false);
    split->addWidget(results);
    split->addWidget(definition);
    split->setStretchFactor(0, resultsShare);
    split->setStretchFactor(1, 1);
    return split;
}

void AddCopyAndSelectAll(QAbstractItemView* view, std::function<void()> copy) {
    // The menu is built from the view's own actions, so the two added below serve both menu and
    // keys.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copyAction = new QAction(QStringLiteral("&Copy"), view);
    copyAction->setShortcut(QKeySequence::Copy);
    // With a wider context, two such views in one window would make Ctrl+C ambiguous, and neither
    // action would trigger.
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    // The view is the connection's context: what `copy` captures must stay valid as long as the
    // view does.
    QObject::connect(copyAction, &QAction::triggered, view, std::move(copy));
    auto* selectAll = new QAction(QStringLiteral("Select &all"), view);
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(selectAll, &QAction::triggered, view, &QAbstractItemView::selectAll);
    view->addActions({copyAction, selectAll});
    // The view owns the filter. Call this once for each view, since a second pair of actions would
    // clash over the same keys.
    view->installEventFilter(new RowCopyWins(view));
}

// The header needs its model set and `column` present in it before this call. The margins go on
// top of the wider text: title 40, widest cell 60 and margins 24 give 84 pixels.
void FixColumn(QHeaderView* header, int column, int widestCell) {
    const QStyle* style = header->style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                        style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    header->resizeSection(
        column, std::max(header->fontMetrics().horizontalAdvance(title), widestCell) + margins);
}

void SaveText(Dialogs& dialogs, const QString& caption, const QString& suggested,
              const std::string& latin1Text) {
    const QString file = dialogs.AskFileToSave(caption, suggested);
    if (file.isEmpty()) return;
    // QSaveFile writes to a temporary file that replaces the target only at commit, so a throw
    // before that leaves an existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) ||
        out.write(FromLatin1(latin1Text).toUtf8()) < 0 || !out.commit()) {
        // The message is single-byte, so a character of the file name beyond U+00FF reads "?" in
        // it.
        throw std::runtime_error(ToLatin1(QStringLiteral("Cannot save ") + file +
                                          QStringLiteral(": ") + out.errorString()));
    }
}

}  // namespace quorvel
