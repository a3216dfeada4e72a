// A bare Qt window of the program's size, ended at its first paint: the yardstick of the start-up
// figure, run beside startup_probe. With the argument "label" the window shows one line of text,
// which is what Qt's font system (fontconfig's set-up, a font loaded, glyphs drawn) costs any
// window that shows text at all.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "label") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(695, 617);
    if (withText) new QLabel(QStringLiteral("Total words found"), &window);
    quorvel::ExitAfterFirstPaint exit(&window);
    window.show();
    return QApplication::exec();
}
