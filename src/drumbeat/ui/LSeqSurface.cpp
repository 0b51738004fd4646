/*
 * Paints the window's backdrop over its palette colour and relays left-button press, drag and
 * release to the window's callbacks. Drag and release are delivered only after a press whose
 * handler returned true.
 */
#include "drumbeat/ui/LSeqSurface.h"

#include <QMouseEvent>
#include <QPainter>

LSeqSurface::LSeqSurface(QWidget* parent) : QWidget(parent)
{
    // The paint fills every pixel itself, so Qt need not clear the surface first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void LSeqSurface::setBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    update();
}

void LSeqSurface::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Where the backdrop is clear (its white) the window's own colour shows.
    g.fillRect(rect(), palette().window());
    if (!m_backdrop.isNull())
        g.drawImage(0, 0, m_backdrop);
}

void LSeqSurface::mousePressEvent(QMouseEvent* e)
{
    // If there is no handler, the button is not the left one, or the handler returns false, the
    // press is ignored and passes on to the parent.
    m_kept = e->button() == Qt::LeftButton && onMouseDown
             && onMouseDown(int(e->position().x()), int(e->position().y()));
    e->setAccepted(m_kept);
}

void LSeqSurface::mouseMoveEvent(QMouseEvent* e)
{
    if (m_kept && (e->buttons() & Qt::LeftButton) && onMouseDrag)
        onMouseDrag(int(e->position().x()), int(e->position().y()));
}

void LSeqSurface::mouseReleaseEvent(QMouseEvent* e)
{
    // m_kept is cleared before the callback, so the next release does nothing without a new press.
    if (!m_kept || e->button() != Qt::LeftButton)
        return;
    m_kept = false;
    if (onMouseUp)
        onMouseUp(int(e->position().x()), int(e->position().y()));
}
