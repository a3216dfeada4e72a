// Typed characters and the upper case of the edit fields.
#include "key_input.h"

#include <QKeyEvent>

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
        if ((u >= u'a' && u <= u'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = QChar(u - 32);
    }
    return upper;
}

QValidator::State UpperCaseValidator::validate(QString& input, int& /*position*/) const {
    input = UpperCaseLatin1(input);
    return Acceptable;
}

}  // namespace quorvel
