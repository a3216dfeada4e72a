// Font heights in pixels and anchored edges.
#include "form_layout.h"

#include <QLabel>
#include <QVariant>
#include <algorithm>

namespace quorvel {

void ApplyFontPixels(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QVariant pixels = w->property("fontPixels");
        if (!pixels.isValid()) continue;
        QFont font = w->font();
        font.setPixelSize(pixels.toInt());
        w->setFont(font);
    }
}

void AutoSizeLabels(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->wordWrap()) label->adjustSize();
    }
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
