/*
 * Paints a brown bar with a yellow handle whose rectangle is kept in the parent's coordinates and
 * turned into bar coordinates when used. A press asks onMouseDown whether to start a drag. While
 * dragging, each move to a new point goes to onMouseDrag, and a left release ends it. Without a
 * drag, moves only switch the cursor over the handle.
 */
#include "filterseq/ui/HandleBar.h"

#include "filterseq/ui/SeqFltPictures.h"

#include <QMouseEvent>
#include <QPainter>

HandleBar::HandleBar(QWidget* parent)
    : QWidget(parent)
{
    // Tracking delivers moves with no button held, which the cursor switching needs.
    setMouseTracking(true);
}

void HandleBar::setHandle(const QRect& windowRect)
{
    // An unchanged rectangle causes no repaint.
    if (windowRect == m_handle)
        return;
    m_handle = windowRect;
    update();
}

QRect HandleBar::handleInBar() const
{
    // Subtracting the bar's own position only holds while the bar and the handle rectangle share
    // the parent's coordinate system.
    return m_handle.translated(-pos());
}

void HandleBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(QColor(0x99, 0x66, 0x33));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // A touch of relief on the handle so it reads as something to grab.
    const QRect h = handleInBar();
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.drawRect(h.adjusted(0, 0, -1, -1));
    // The two relief lines are skipped on handles too small to leave an inner pixel.
    if (h.width() > 3 && h.height() > 3) {
        p.setPen(QColor(0xFF, 0xFF, 0xB0));
        p.drawLine(h.left() + 1, h.top() + 1, h.right() - 2, h.top() + 1);
        p.setPen(QColor(0xB0, 0x90, 0x00));
        p.drawLine(h.left() + 1, h.bottom() - 1, h.right() - 1, h.bottom() - 1);
    }
}

void HandleBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    // When no callback is set, the press never starts a drag.
    m_dragging = onMouseDown && onMouseDown(p.x(), p.y());
    m_last = p;
}

void HandleBar::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (!m_dragging) {
        // The handle shows the drawing cursor, the rest of the bar the arrow.
        const QRect h = handleInBar().adjusted(0, 0, 1, 1);
        if (h.contains(p))
            setCursor(SeqFltPictures::drawCursor());
        else
            unsetCursor();
        return;
    }
    // Repeated events at the same point are not passed on.
    if (p == m_last)
        return;
    m_last = p;
    if (onMouseDrag)
        onMouseDrag(p.x(), p.y());
}

void HandleBar::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        m_dragging = false;
}
