// The program's start as main.cpp makes it (application, icon, the window with its dictionary),
// ended at the window's first paint: its run time is the program's time to a painted window.
#include <QApplication>
#include <QIcon>

#include "Dialogs.h"
#include "FormMain.h"
#include "QtClipboard.h"
#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));
    QIcon icon(QStringLiteral(":/MAINICON.png"));
    for (const int size : {16, 22, 24, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/quorvel-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    QtDialogs dialogs;
    quorvel::QtClipboard clipboard;
    TfrmAnagram frmAnagram(Platform{dialogs, quorvel::ProgramResources(), clipboard});
    ExitAfterFirstPaint exit(&frmAnagram);
    frmAnagram.show();
    return QApplication::exec();
}
