// The boxes on screen, the application title and the error box's text.
#include "dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace quorvel {

namespace {

// While the start-up hourglass is up it would cover a box too; the box gets the arrow.
class ArrowWhileOpen {
  public:
    ArrowWhileOpen() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileOpen() { QApplication::restoreOverrideCursor(); }
    ArrowWhileOpen(const ArrowWhileOpen&) = delete;
    ArrowWhileOpen& operator=(const ArrowWhileOpen&) = delete;
};

void Show(QMessageBox::Icon icon, const QString& text, QWidget* parent) {
    const ArrowWhileOpen arrow;
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void QtDialogs::ShowError(const QString& text) {
    Show(QMessageBox::Critical, text, QApplication::activeWindow());
}

void QtDialogs::ShowMessage(const QString& text) {
    // No parent: Qt centres a box without one on the screen.
    Show(QMessageBox::NoIcon, text, nullptr);
}

QString QtDialogs::AskFileToOpen(const QString& caption) {
    const ArrowWhileOpen arrow;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption);
}

QString QtDialogs::AskFileToSave(const QString& caption, const QString& suggested) {
    const ArrowWhileOpen arrow;
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested);
}

QString ApplicationTitle() {
    // Programs are named in lower case on this system; the title names the program as people
    // write it, with a capital.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty() || message.back() <= QLatin1Char('.')) return message;
    return message + QLatin1Char('.');
}

}  // namespace quorvel
