// A bare Qt window of the program's size, ended at its first paint: the yardstick of the start-up
// figure, run beside startup_probe.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(695, 617);
    ExitAfterFirstPaint exit(&window);
    window.show();
    return QApplication::exec();
}
