// For the start-up probes: ends the process as soon as a window has been painted for the first
// time, so that the process's run time, measured from outside, is its time to the first paint.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace quorvel {

class ExitAfterFirstPaint final : public QObject {
  public:
    explicit ExitAfterFirstPaint(QWidget* window) : window_(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so that it runs once this paint has been drawn and flushed to the display.
            // _Exit leaves out the teardown, which the first paint does not wait for either.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget* window_;
    bool seen_ = false;
};

}  // namespace quorvel
