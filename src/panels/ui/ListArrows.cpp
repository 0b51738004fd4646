/*
 * Records the arrow rectangles of a widget's list boxes as a dynamic property on that widget. It
 * widens a label's right contents margin so its text ends Gap pixels before an arrow it overlaps.
 * Only arrows that share the label's rows and whose left edge lies inside the label, or within Gap
 * past it, count; all comparisons are in window coordinates.
 */
#include "panels/ui/ListArrows.h"

#include "app/ui/ElidingLabel.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace ListArrows {

namespace {
constexpr const char* Property = "vxListArrows";
}

void note(QWidget* w, const QList<QRect>& arrows)
{
    w->setProperty(Property, QVariant::fromValue(arrows));
}

QList<QRect> of(const QWidget* w)
{
    return w->property(Property).value<QList<QRect>>();
}

void keepClear(QLabel* label, const QWidget* painter)
{
    const QWidget* window = label->window();
    const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
    QMargins m = label->contentsMargins();
    for (const QRect& a : of(painter)) {
        if (a.isEmpty())
            continue; // no picture, no arrow
        const QRect arrow(painter->mapTo(window, a.topLeft()), a.size());
        if (arrow.top() > l.bottom() || arrow.bottom() < l.top() || arrow.left() <= l.left() ||
            arrow.left() > l.right() + Gap)
            continue;
        // A label ending at 179 and an arrow from 170 need 179 + 1 - 168 = 12, unless a larger
        // margin is already set.
        m.setRight(std::max(m.right(), l.right() + 1 - (arrow.left() - Gap)));
    }
    label->setContentsMargins(m);
}

void keepLabelsClear(QWidget* container, const QWidget* painter)
{
    for (QLabel* l : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QMargins before = l->contentsMargins();
        keepClear(l, painter);
        if (auto* e = qobject_cast<ElidingLabel*>(l); e && l->contentsMargins() != before)
            e->setElideMode(Qt::ElideRight);
    }
}

} // namespace ListArrows
