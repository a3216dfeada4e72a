// Quorvel: creates the application and the main window, and runs the message loop.
#include <QApplication>

#include "Dialogs.h"
#include "FormMain.h"
#include "QtClipboard.h"
#include "Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication();

    QtDialogs dialogs;
    quorvel::QtClipboard clipboard;
    TfrmAnagram frmAnagram(Platform{dialogs, quorvel::ProgramResources(), clipboard});
    frmAnagram.show();
    QApplication::exec();
    return 0;  // closing the window ends the program, always with status 0
}
