// Typed characters and the upper case of the edit fields.
#include "key_input.h"

#include <QKeyEvent>

#include "query_rules.h"

namespace quorvel {

TypedKeys TypedCharacters(const QKeyEvent& event) {
    auto control = [](int code) {
        return TypedKeys{std::string(1, static_cast<char>(code)), true};
    };
    switch (event.key()) {
        case Qt::Key_Backspace:
            return control(8);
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
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & (Qt::AltModifier | Qt::MetaModifier)) && !(mods & Qt::ControlModifier)) {
        return {};  // Alt with a key is a menu or window command, not typing
    }
    if ((mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier))) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
            return control(event.key() - Qt::Key_A + 1);
        }
        return {};  // Ctrl with anything else types nothing (Ctrl+Insert, Ctrl+arrows ...)
    }
    TypedKeys typed;
    for (const QChar c : event.text()) {
        if (c.unicode() < 32 || c.unicode() == 127) continue;
        typed.typesSomething = true;
        if (c.unicode() <= 255) typed.characters += static_cast<char>(c.unicode());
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
    return Acceptable;
}

}  // namespace quorvel
