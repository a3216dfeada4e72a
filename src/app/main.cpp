// Quorvel: creates the application and the main window, and runs the message loop.
#include <QApplication>
#include <QIcon>

#include "Dialogs.h"
#include "FormMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON.png")));

    QtDialogs dialogs;
    TfrmAnagram frmAnagram(Platform{dialogs, quorvel::ProgramResources()});
    frmAnagram.show();
    QApplication::exec();
    return 0;  // closing the window ends the program, always with status 0
}
