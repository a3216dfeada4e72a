// The application's desktop entry and icon.
#include "startup.h"

#include <QApplication>
#include <QIcon>

namespace quorvel {

void SetUpApplication() {
    QGuiApplication::setDesktopFileName(
        QStringLiteral("quorvel"));  // ties windows to the menu entry
    // MAINICON is the title bar's 32 px picture; the other sizes let Qt pick a sharp one elsewhere.
    QIcon icon(QStringLiteral(":/MAINICON.png"));
    for (const int size : {16, 22, 24, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/quorvel-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace quorvel
