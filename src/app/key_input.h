// Typed characters as the key filters see them, and the upper case of the edit fields.
#pragma once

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

// Keeps an edit field's text in upper case, whether typed or pasted.
class UpperCaseValidator final : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace quorvel
