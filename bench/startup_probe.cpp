// The program's start as main.cpp makes it (application, icon, the window with its dictionary),
// ended at the window's first paint: its run time is the program's time to a painted window.
#include <QApplication>

#include "dialogs.h"
#include "first_paint.h"
#include "form_main.h"
#include "qt_clipboard.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvel::SetUpApplication();

    quorvel::QtDialogs dialogs;
    quorvel::QtClipboard clipboard;
    quorvel::TfrmAnagram frmAnagram(
        quorvel::Platform{dialogs, quorvel::ProgramResources(), clipboard});
    quorvel::ExitAfterFirstPaint exit(&frmAnagram);
    frmAnagram.show();
    return QApplication::exec();
}
