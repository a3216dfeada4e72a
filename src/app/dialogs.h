// The message boxes the program shows, behind an interface so that tests can record them instead
// of opening modal boxes.
#pragma once

#include <QString>

class QWidget;

namespace quorvel {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The standard error box: stop icon, one OK button, the application title. `text` is shown as
    // given (see ErrorBoxText).
    virtual void ShowError(const QString& text) = 0;
    // A box with one line of text, one OK button and no icon, centred on the screen.
    virtual void ShowMessage(const QString& text) = 0;
};

// The boxes on screen.
class QtDialogs final : public Dialogs {
  public:
    void ShowError(const QString& text) override;
    void ShowMessage(const QString& text) override;
};

// The application's title: the executable's file name without folder and extension, its first
// character as it is and the rest in lower case. It captions every box.
QString ApplicationTitle();

// An error's message as the error box shows it: with a full stop added, unless it ends in one or in
// a character of a lower code (a blank, "!", ",", "-" ...).
QString ErrorBoxText(const QString& message);

}  // namespace quorvel
