#include "library/ui/LbGridView.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

QObject* LbGridView::eventSource(const QDropEvent* event)
{
    return event->source();
}

std::function<QObject*(const QDropEvent*)> LbGridView::dropSourceOf = LbGridView::eventSource;

LbGridView::LbGridView(QWidget* parent) : QTableView(parent)
{
}

void LbGridView::setDropHandler(const QString& mimeType, DropHandler handler)
{
    m_mimeType = mimeType;
    m_drop = std::move(handler);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

void LbGridView::startDrag(Qt::DropActions)
{
    const int row = currentIndex().row();
    if (row < 0 || !m_dragStart || !m_dragData || !m_dragStart(row))
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(m_dragData());
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void LbGridView::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_drop && event->mimeData()->hasFormat(m_mimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LbGridView::dragMoveEvent(QDragMoveEvent* event)
{
    // No insertion point: the list keeps its order.
    if (m_drop && event->mimeData()->hasFormat(m_mimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LbGridView::dropEvent(QDropEvent* event)
{
    if (!m_drop || !event->mimeData()->hasFormat(m_mimeType)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_drop(event->mimeData(), dropSourceOf(event));
}
