// The program's start as main.cpp makes it (application, the window with its dictionary), ended at
// the window's first paint: its run time is the program's time to a painted window. What waits
// for that paint (the icon, the pages not shown) is not part of it.
#include <QApplication>

#include "dialogs.h"
#include "first_paint.h"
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
    quorvel::ExitAfterFirstPaint exit(&frmAnagram);
    frmAnagram.show();
    return QApplication::exec();
}
