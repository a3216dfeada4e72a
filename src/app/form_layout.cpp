// Fonts and anchored edges.
#include "form_layout.h"

#include <QLabel>
#include <QVariant>
#include <algorithm>

namespace quorvel {

void ApplyFonts(QWidget* root) {
    // Children before their parents: a control whose own font is set first keeps it when its
    // parent's font changes, so each control lays its text out in one font, its own, and no font
    // is loaded only to be replaced (each costs a millisecond or so at start-up).
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    std::reverse(widgets.begin(), widgets.end());
    for (QWidget* w : widgets) {
        const QVariant family = w->property("fontFamily");
        if (!family.isValid()) continue;
        QFont font;
        font.setFamilies({family.toString()});
        font.setPixelSize(w->property("fontPixels").toInt());
        if (w->property("fontBold").toBool()) font.setBold(true);
        w->setFont(font);
    }
}

void AutoSizeLabels(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->wordWrap()) label->adjustSize();
    }
}

namespace {

// The size a page laid out by hand needs for its controls: for each of them, what the page can
// lose across and down before the control is cut, or squeezed below its minimum size hint.
QSize HandPlacedNeeds(const QWidget* page, QSize pageSize) {
    QSize needs(0, 0);
    for (const QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || c->isHidden()) continue;
        const QStringList e = c->property("anchors").toString().split(QLatin1Char(','));
        const QRect r = c->geometry();
        const QSize least = c->minimumSizeHint().expandedTo(QSize(0, 0));
        auto need = [](bool near, bool far, int start, int length, int least, int page) {
            if (!far) return start + length;                 // stays: keeps inside the page
            if (!near) return page - start;                  // moves: stays on the page
            return page - length + std::min(least, length);  // stretches: keeps its least
        };
        needs = needs.expandedTo(
            {need(e.contains(QLatin1String("left")), e.contains(QLatin1String("right")), r.x(),
                  r.width(), least.width(), pageSize.width()),
             need(e.contains(QLatin1String("top")), e.contains(QLatin1String("bottom")), r.y(),
                  r.height(), least.height(), pageSize.height())});
    }
    return needs;
}

}  // namespace

QSize SmallestWholeSize(const QWidget* window, const QTabWidget* pages) {
    QSize smallest(0, 0);
    for (int i = 0; i < pages->count(); ++i) {
        const QWidget* page = pages->widget(i);
        // A page fills the stack of pages, which the tab widget sizes as soon as it is shown;
        // the page itself takes that size later, from the event loop.
        const QSize pageSize = page->parentWidget()->size();
        // What the window holds around a page: the tabs, the frames.
        const QSize around = window->size() - pageSize;
        const QSize needs =
            page->layout() ? page->minimumSizeHint() : HandPlacedNeeds(page, pageSize);
        smallest = smallest.expandedTo(needs + around);
    }
    return smallest;
}

Anchors::Anchors(QWidget* root, QSize designSize) : designSize_(designSize) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QString edges = w->property("anchors").toString();
        if (edges.isEmpty()) continue;
        const QStringList e = edges.split(QLatin1Char(','));
        // Left and top alone: the control stays as it is.
        if (!e.contains(QLatin1String("right")) && !e.contains(QLatin1String("bottom"))) continue;
        anchored_.push_back({w, w->geometry(), e.contains(QLatin1String("left")),
                             e.contains(QLatin1String("top")), e.contains(QLatin1String("right")),
                             e.contains(QLatin1String("bottom"))});
    }
}

void Anchors::Apply(QSize size) const {
    const int dx = size.width() - designSize_.width();
    const int dy = size.height() - designSize_.height();
    for (const Anchored& a : anchored_) {
        if (!a.widget) continue;
        QRect r = a.design;
        if (a.right) {
            if (a.left) {
                r.setWidth(std::max(0, r.width() + dx));
            } else {
                r.moveLeft(r.left() + dx);
            }
        }
        if (a.bottom) {
            if (a.top) {
                r.setHeight(std::max(0, r.height() + dy));
            } else {
                r.moveTop(r.top() + dy);
            }
        }
        a.widget->setGeometry(r);
    }
}

}  // namespace quorvel
