/*
 * Draws a backdrop picture, dimmed to 35% opacity while disabled, and passes left-button presses
 * to onMouseDown. A release reaches onMouseUp only when the matching press was claimed by
 * onMouseDown returning true.
 */
#include "editor/ui/PicCanvas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

PicCanvas::PicCanvas(QWidget* parent) : QWidget(parent)
{
    // With no system background, nothing is drawn under the picture, and a null backdrop paints
    // nothing at all.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PicCanvas::setBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    update();
}

void PicCanvas::paintEvent(QPaintEvent*)
{
    if (m_backdrop.isNull())
        return;
    QPainter g(this);
    // A control whose window does not exist yet is shown dimmed.
    if (!isEnabled())
        g.setOpacity(0.35);
    g.drawImage(0, 0, m_backdrop);
}

void PicCanvas::mousePressEvent(QMouseEvent* e)
{
    // An unclaimed press is left unaccepted, so Qt passes it on to the parent widget.
    m_claimed = e->button() == Qt::LeftButton && onMouseDown
                && onMouseDown(int(e->position().x()), int(e->position().y()));
    e->setAccepted(m_claimed);
}

void PicCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_claimed || e->button() != Qt::LeftButton)
        return;
    m_claimed = false;
    if (onMouseUp)
        onMouseUp(int(e->position().x()), int(e->position().y()));
}

void PicCanvas::changeEvent(QEvent* e)
{
    // A change in enabled state repaints the control so the dimming follows it.
    if (e->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(e);
}
