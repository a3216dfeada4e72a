// Typed characters as the key filters see them, and the edit fields that hold their letters in
// upper case.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <string>

class QKeyEvent;

namespace quorvel {

// What a key press types, in Latin-1, whatever modifier is held: the key's text (Alt+1 types "1",
// AltGr with a key its third-level character), except that Backspace types 8 and Ctrl+Backspace
// 127, Tab 9, Enter 13, Escape 27, and Ctrl with a letter 1 to 26 (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24,
// Ctrl+Z 26). Keys such as the arrows, Home, End, Insert and Delete type nothing.
struct TypedKeys {
    std::string characters;       // the characters typed that Latin-1 holds
    bool typesSomething = false;  // also true when every character typed lies outside Latin-1
    bool allInLatin1 = true;      // no character typed lies outside Latin-1
};
TypedKeys TypedCharacters(const QKeyEvent& event);

// A copy of `text` with its letters in upper case, where the capital is a Latin-1 character too.
QString UpperCaseLatin1(const QString& text);

// Which Latin-1 characters (upper-cased already) a field takes; nullptr: every character.
using CharacterRule = bool (*)(unsigned char c);

// Keeps an edit field's text in upper case, however the text came, and refuses any character
// that its rule does not take.
class UpperCaseValidator final : public QValidator {
  public:
    explicit UpperCaseValidator(CharacterRule takes = nullptr, QObject* parent = nullptr)
        : QValidator(parent), takes_(takes) {}
    State validate(QString& input, int& position) const override;

  private:
    CharacterRule takes_;
};

// An edit field that holds its letters in upper case. Letters typed, pasted (by key, by the
// context menu or by the middle button), dropped or committed by an input method are turned
// before they reach the text, so that the field's undo history keeps every step, as it does for
// capitals: a text changed after the fact, as a validator changes it, loses its history. Text
// without lower-case letters takes QLineEdit's own way.
class UpperCaseEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit UpperCaseEdit(QWidget* parent = nullptr) : UpperCaseEdit(nullptr, parent) {}
    // A field that takes only the characters `takes` takes (nullptr: all of them).
    explicit UpperCaseEdit(CharacterRule takes, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Pastes the text of `mode` in upper case if it holds lower-case letters; returns whether it
    // did, and otherwise leaves the paste to QLineEdit.
    bool PasteInUpperCase(QClipboard::Mode mode);
    void MarkUndoStep();
};

}  // namespace quorvel
