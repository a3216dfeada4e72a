// Quorvel: creates the application and the main window, and runs the message loop.
#include <QApplication>

#include "dialogs.h"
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
    frmAnagram.show();
    QApplication::exec();
    return 0;  // closing the window ends the program, always with status 0
}
