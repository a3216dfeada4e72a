// A drag from another program, brought to a window as Qt's platform layer brings it: an enter and
// at once a move at the same place, then a drop or a leave, each sent to the window's QWindow,
// which hands them on to the widget under the pointer.
#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <QWindow>

namespace quorvel::fakes {

// How a window answered a drag's enter and the move that follows it.
struct DragAnswer {
    bool entered = false;
    bool moved = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

class SystemDrag {
  public:
    // A drag of `data` that offers `actions` (a file manager offers copy, move and link).
    SystemDrag(QWidget& window, const QMimeData& data,
               Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)
        : window_(window), data_(data), actions_(actions) {}

    // The pointer comes over the middle of `spot`, a widget of the window.
    DragAnswer Enter(const QWidget& spot) {
        at_ = spot.mapTo(&window_, spot.rect().center());
        QDragEnterEvent enter(at_, actions_, &data_, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.windowHandle(), &enter);
        QDragMoveEvent move(at_, actions_, &data_, Qt::LeftButton, Qt::NoModifier);
        if (enter.isAccepted()) {  // the move starts with what the enter was answered
            move.setDropAction(enter.dropAction());
            move.accept();
        }
        QCoreApplication::sendEvent(window_.windowHandle(), &move);
        action_ = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
        return {enter.isAccepted(), move.isAccepted(), action_};
    }
    // The pointer leaves the window without a drop.
    void Leave() {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window_.windowHandle(), &leave);
    }
    // The button is released where the pointer is, with the action the window chose.
    void Drop() {
        QDropEvent drop(at_, actions_, &data_, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(action_);
        QCoreApplication::sendEvent(window_.windowHandle(), &drop);
    }

  private:
    QWidget& window_;
    const QMimeData& data_;
    Qt::DropActions actions_;
    QPoint at_;
    Qt::DropAction action_ = Qt::IgnoreAction;
};

}  // namespace quorvel::fakes
