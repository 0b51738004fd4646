/*
 * Makes a clickable category label that reports its index on a left press, and on a left release
 * only if the release lands inside it. It can tint its text while the mouse is over it, and it
 * takes drops only after a handler is set. The drop path runs enter, move and drop, each checking
 * the same two conditions: a handler exists and the data carries m_mimeType.
 */
#include "library/ui/LbankCatLabel.h"

#include "library/ui/LbGridView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

LbankCatLabel::LbankCatLabel(int index, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_index(index)
{
    // Starts black, the same colour leaveEvent restores, so hovering never leaves a different tint
    // behind.
    setTextColour(Qt::black);
}

void LbankCatLabel::setDropHandler(const QString& mimeType, DropHandler handler)
{
    m_mimeType = mimeType;
    m_drop = std::move(handler);
    // Drops are enabled exactly when the handler is non-empty, so passing an empty handler
    // switches drops off again.
    setAcceptDrops(bool(m_drop));
}

void LbankCatLabel::setTextColour(const QColor& c)
{
    // Works on a copy of the palette's WindowText role, the same role textColour reads back.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

QColor LbankCatLabel::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void LbankCatLabel::enterEvent(QEnterEvent* event)
{
    // Only when setHoverColours(true) was called; otherwise the colour set by setTextColour stays.
    if (m_hover)
        setTextColour(QColor(0x00, 0x00, 0x80));
    QLabel::enterEvent(event);
}

void LbankCatLabel::leaveEvent(QEvent* event)
{
    if (m_hover)
        setTextColour(Qt::black);
    QLabel::leaveEvent(event);
}

void LbankCatLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are ignored so the press goes on to the parent widget.
        event->ignore();
        return;
    }
    // Taking the press makes this label receive the release even when the pointer has moved off
    // it.
    event->accept();
    emit pressed(m_index);
}

void LbankCatLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label's rect, after dragging off, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit released(m_index);
    event->accept();
}

void LbankCatLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_drop && event->mimeData()->hasFormat(m_mimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LbankCatLabel::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_drop && event->mimeData()->hasFormat(m_mimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LbankCatLabel::dropEvent(QDropEvent* event)
{
    if (!m_drop || !event->mimeData()->hasFormat(m_mimeType)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The handler gets the mime data and the drag's source as LbGridView::dropSourceOf reports it.
    m_drop(event->mimeData(), LbGridView::dropSourceOf(event));
}
