#include "editor/ui/CapLabel.h"

#include <QMouseEvent>
#include <QWheelEvent>

CapLabel::CapLabel(QWidget* parent) : ElidingLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

void CapLabel::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown && e->button() == Qt::LeftButton)
        onMouseDown(int(e->position().x()), int(e->position().y()));
    // No release is wanted: the press is not claimed.
    e->ignore();
}

void CapLabel::wheelEvent(QWheelEvent* e)
{
    // Only the sign of each event counts; one step whatever its size.
    if (onMouseWheel)
        onMouseWheel(-e->angleDelta().x(), -e->angleDelta().y());
    e->ignore();
}
