// The program's start as main.cpp makes it (application, icon, the window with its dictionary),
// ended at the window's first paint: its run time is the program's time to a painted window.
#include <QApplication>

#include "Dialogs.h"
#include "FormMain.h"
#include "QtClipboard.h"
#include "Startup.h"
#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication();

    QtDialogs dialogs;
    quorvel::QtClipboard clipboard;
    TfrmAnagram frmAnagram(Platform{dialogs, quorvel::ProgramResources(), clipboard});
    ExitAfterFirstPaint exit(&frmAnagram);
    frmAnagram.show();
    return QApplication::exec();
}
