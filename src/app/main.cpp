// Quorvel: creates the application and the main window, and runs the message loop.
#include <QApplication>
#include <QIcon>

#include "Dialogs.h"
#include "FormMain.h"
#include "QtClipboard.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(
        QStringLiteral("quorvel"));  // ties the window to its menu entry
    QIcon icon(QStringLiteral(":/MAINICON.png"));
    for (const int size : {16, 22, 24, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/quorvel-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    QtDialogs dialogs;
    quorvel::QtClipboard clipboard;
    TfrmAnagram frmAnagram(Platform{dialogs, quorvel::ProgramResources(), clipboard});
    frmAnagram.show();
    QApplication::exec();
    return 0;  // closing the window ends the program, always with status 0
}
