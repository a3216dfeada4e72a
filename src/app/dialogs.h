// The message boxes the program shows, behind an interface so that tests can record them instead
// of opening modal boxes.
#pragma once

#include <QString>
#include <exception>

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
    // The file chooser: the file to open, or to save `suggested` as; empty when none was chosen.
    virtual QString AskFileToOpen(const QString& caption) = 0;
    virtual QString AskFileToSave(const QString& caption, const QString& suggested) = 0;
};

// The boxes on screen.
class QtDialogs final : public Dialogs {
  public:
    void ShowError(const QString& text) override;
    void ShowMessage(const QString& text) override;
    QString AskFileToOpen(const QString& caption) override;
    QString AskFileToSave(const QString& caption, const QString& suggested) override;
};

// The application's title: the executable's file name without folder and extension, its first
// character in upper case and the rest in lower case ("Quorvel"). It captions every box.
QString ApplicationTitle();

// An error's message as the error box shows it: with a full stop added, unless it ends in one or in
// a character of a lower code (a blank, "!", ",", "-" ...).
QString ErrorBoxText(const QString& message);

// Runs a handler so that no error leaves it: an error is shown in the standard error box and the
// program goes on.
template <typename Handler>
void RunGuarded(Dialogs& dialogs, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        dialogs.ShowError(ErrorBoxText(QString::fromLatin1(e.what())));
    } catch (...) {
        dialogs.ShowError(ErrorBoxText(QStringLiteral("Unknown error")));
    }
}

}  // namespace quorvel
