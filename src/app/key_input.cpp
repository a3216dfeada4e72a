// Typed characters and the edit fields that hold their letters in upper case.
#include "key_input.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "query_rules.h"

namespace quorvel {

TypedKeys TypedCharacters(const QKeyEvent& event) {
    auto control = [](int code) {
        return TypedKeys{std::string(1, static_cast<char>(code)), true};
    };
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
        case Qt::Key_Backspace:  // X11 sends 8 with Ctrl too, but Ctrl+Backspace types DEL
            return control(ctrl ? 127 : 8);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return control(9);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return control(13);
        case Qt::Key_Escape:
            return control(27);
        case Qt::Key_Delete:  // X11 reports DEL as its text, but Delete is an editing key
            return {};
        default:
            break;
    }
    if (ctrl && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        return control(event.key() - Qt::Key_A + 1);
    }
    // Alt, Super and AltGr choose what a key types, not whether it types: the text says it.
    TypedKeys typed;
    for (const QChar c : event.text()) {
        typed.typesSomething = true;
        if (c.unicode() <= 255) {
            typed.characters += static_cast<char>(c.unicode());
        } else {
            typed.allInLatin1 = false;
        }
    }
    return typed;
}

QString UpperCaseLatin1(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) {
        const char16_t u = c.unicode();
        if (u <= 0xFF) c = QChar(char16_t{UpperCaseLatin1(static_cast<unsigned char>(u))});
    }
    return upper;
}

QValidator::State UpperCaseValidator::validate(QString& input, int& /*position*/) const {
    input = UpperCaseLatin1(input);
    if (takes_ == nullptr) return Acceptable;
    for (const QChar c : input) {
        if (c.unicode() > 255 || !takes_(static_cast<unsigned char>(c.unicode()))) return Invalid;
    }
    return Acceptable;
}

// --- UpperCaseEdit ------------------------------------------------------------------------------

namespace {

bool HasLowerCase(const QString& text) {
    return UpperCaseLatin1(text) != text;
}

}  // namespace

UpperCaseEdit::UpperCaseEdit(CharacterRule takes, QWidget* parent) : QLineEdit(parent) {
    setValidator(new UpperCaseValidator(takes, this));  // for text set by the program too
}

void UpperCaseEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert is a paste key on X11 alone, where it pastes the selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (PasteInUpperCase(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
            event->accept();
            return;
        }
    } else if (HasLowerCase(event->text())) {
        // The same key, carrying its text in upper case: the field does with it what it does
        // with any key.
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(),
                        UpperCaseLatin1(event->text()), event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&upper);
        event->setAccepted(upper.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void UpperCaseEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (HasLowerCase(commit)) {
        event->setCommitString(UpperCaseLatin1(commit), event->replacementStart(),
                               event->replacementLength());
    }
    QLineEdit::inputMethodEvent(event);
}

void UpperCaseEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();  // the middle button pastes the selection where the mouse put the cursor
        if (PasteInUpperCase(QClipboard::Selection)) return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void UpperCaseEdit::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    if (!HasLowerCase(text)) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData upper;
    upper.setText(UpperCaseLatin1(text));
    QDropEvent drop(event->position(), event->possibleActions(), &upper, event->buttons(),
                    event->modifiers());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void UpperCaseEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // The standard menu binds its paste item by the slot's name: the same name finds it.
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, [this] {
                if (!PasteInUpperCase(QClipboard::Clipboard)) paste();
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool UpperCaseEdit::PasteInUpperCase(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!HasLowerCase(text)) return false;
    // A paste is an undo step of its own, as in QLineEdit's own paste.
    MarkUndoStep();
    insert(UpperCaseLatin1(text));
    MarkUndoStep();
    return true;
}

// QLineEdit begins a new undo step where the cursor moves, and where a selection is replaced: a
// step aside and back marks one without changing anything else.
void UpperCaseEdit::MarkUndoStep() {
    if (hasSelectedText()) return;
    const int at = cursorPosition();
    const int aside = at > 0 ? at - 1 : at + 1;
    if (aside > text().size()) return;  // an empty field has no step to keep apart
    setCursorPosition(aside);
    setCursorPosition(at);
}

}  // namespace quorvel
