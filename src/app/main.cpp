// Quorvel: creates the application and the main window, and runs the message loop.
#include <QApplication>

#include "dialogs.h"
#include "form_main.h"
#include "qt_clipboard.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    quorvel::FontSetUpMeanwhile fonts;
    QApplication app(argc, argv);
    quorvel::SetUpApplication();
    fonts.Wait();

    quorvel::QtDialogs dialogs;
    quorvel::QtClipboard clipboard;
    quorvel::TfrmAnagram frmAnagram(
        quorvel::Platform{dialogs, quorvel::ProgramResources(), clipboard});
    quorvel::SetIconAfterFirstPaint(&frmAnagram);
    frmAnagram.show();
    QApplication::exec();
    return 0;  // closing the window ends the program, always with status 0
}
