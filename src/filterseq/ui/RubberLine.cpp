/*
 * Overlays its whole parent and paints an orange line between two ends kept in the parent's
 * coordinates; its own position is subtracted when painting.
 */
#include "filterseq/ui/RubberLine.h"

#include <QPainter>

RubberLine::RubberLine(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent)
        setGeometry(parent->rect());
}

void RubberLine::setEnds(QPoint a, QPoint b)
{
    m_a = a;
    m_b = b;
    update();
}

void RubberLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(QColor(0xFF, 0x80, 0x00), 1));
    p.drawLine(m_a - pos(), m_b - pos());
}
