// The parts of the window's layout that its .ui keeps in dynamic properties, which uic leaves
// alone: fonts ("fontFamily", "fontPixels", "fontBold") and the edges a control follows
// ("anchors").
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTabWidget>
#include <QWidget>
#include <vector>

namespace quorvel {

// Gives `root` and every widget under it that has "fontFamily" its font: that family, "fontPixels"
// pixels high, bold where "fontBold" is true.
void ApplyFonts(QWidget* root);

// Sizes every label under `root` that does not wrap its text to that text.
void AutoSizeLabels(QWidget* root);

// The smallest size of `window` at which every control of every page of `pages` is whole, the
// window laid out as it is now: a control that stays where it is keeps inside its page, one that
// follows the right or bottom edge alone stays on the page, and one that stretches keeps its
// minimum size hint. A page with a layout of its own needs its layout's minimum size.
QSize SmallestWholeSize(const QWidget* window, const QTabWidget* pages);

// Keeps each anchored control at its distances, at the design size, from the edges it follows:
// following left and right it stretches, right alone it moves; the same in height.
class Anchors {
  public:
    Anchors(QWidget* root, QSize designSize);
    // Places the controls for a window whose client area is `size`.
    void Apply(QSize size) const;

  private:
    struct Anchored {
        QPointer<QWidget> widget;
        QRect design;
        bool left, top, right, bottom;
    };
    std::vector<Anchored> anchored_;
    QSize designSize_;
};

}  // namespace quorvel
