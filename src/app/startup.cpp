// The application's font set-up, desktop entry and icon, and the work left until the window is on
// screen.
#include "startup.h"

#include <fontconfig/fontconfig.h>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <utility>

namespace quorvel {
namespace {

// Watches a window until its first paint, queues the work and goes.
class FirstPaintWatch final : public QObject {
  public:
    FirstPaintWatch(QWidget* window, std::function<void()> work)
        : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that it runs once this paint has been drawn and flushed to the screen.
            QMetaObject::invokeMethod(
                watched, [work = std::move(work_)] { work(); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> work_;
};

}  // namespace

FontSetUpMeanwhile::FontSetUpMeanwhile() : thread_([] { FcInit(); }) {}

void SetUpApplication() {
    QGuiApplication::setDesktopFileName(
        QStringLiteral("quorvel"));  // ties windows to the menu entry
}

void SetIconAfterFirstPaint(QWidget* window) {
    AfterFirstPaint(window, [] {
        // MAINICON is the title bar's 32 px picture; the other sizes let Qt pick a sharp one
        // elsewhere.
        QIcon icon(QStringLiteral(":/MAINICON.png"));
        for (const int size : {16, 22, 24, 48, 64, 128, 256}) {
            icon.addFile(QStringLiteral(":/icons/quorvel-%1.png").arg(size));
        }
        QApplication::setWindowIcon(icon);
    });
}

void AfterFirstPaint(QWidget* window, std::function<void()> work) {
    new FirstPaintWatch(window, std::move(work));
}

}  // namespace quorvel
