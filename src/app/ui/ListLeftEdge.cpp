/*
 * Pins a list's horizontal scroll at zero: the bar is hidden, and any scroll away from the left
 * edge is set straight back.
 */
#include "app/ui/ListLeftEdge.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace ListLeftEdge {

void keep(QAbstractItemView* view)
{
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* across = view->horizontalScrollBar();
    QObject::connect(across, &QScrollBar::valueChanged, view, [across](int v) {
        if (v != 0)
            across->setValue(0);
    });
}

} // namespace ListLeftEdge
