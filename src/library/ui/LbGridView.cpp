/*
 * Gives a table view a fixed row pitch and routes its drag and drop through callbacks that the
 * window sets. A drag starts only when both drag callbacks are set and the start callback accepts
 * the current row. A drop is taken only when a handler is set and the data has the registered
 * type. The handler then gets the data together with the source that dropSourceOf reports.
 */
#include "library/ui/LbGridView.h"

#include <QDrag>
#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>
#include <QMimeData>

namespace {

// The row header: polishing, a style or a font change give the rows the
// style's height again; the list keeps its own pitch.
class PitchHeader : public QHeaderView {
public:
    explicit PitchHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    void setPitch(int pitch)
    {
        m_pitch = pitch;
        apply();
    }

protected:
    bool event(QEvent* e) override
    {
        // The base class handles the event first, so the pitch is applied after the style has set
        // its own sizes.
        const bool done = QHeaderView::event(e);
        switch (e->type()) {
        case QEvent::Polish:
        case QEvent::StyleChange:
        case QEvent::FontChange:
            apply();
            break;
        default:
            break;
        }
        return done;
    }

private:
    void apply()
    {
        // A pitch of zero or less, as before any setPitch, leaves the style's sizes in place.
        if (m_pitch <= 0)
            return;
        setMinimumSectionSize(m_pitch);
        setDefaultSectionSize(m_pitch);
    }
    int m_pitch = 0;
};

} // namespace

QObject* LbGridView::eventSource(const QDropEvent* event)
{
    return event->source();
}

std::function<QObject*(const QDropEvent*)> LbGridView::dropSourceOf = LbGridView::eventSource;

LbGridView::LbGridView(QWidget* parent) : QTableView(parent)
{
    setVerticalHeader(new PitchHeader(this));
}

void LbGridView::setRowPitch(int pitch)
{
    // Fixed mode stops the rows from being resized. The cast holds because the constructor
    // installed a PitchHeader.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    static_cast<PitchHeader*>(verticalHeader())->setPitch(pitch);
}

void LbGridView::setDropHandler(const QString& mimeType, DropHandler handler)
{
    m_mimeType = mimeType;
    m_drop = std::move(handler);
    setAcceptDrops(true);
    // Drops land on the viewport, so it must accept them as well as the view.
    viewport()->setAcceptDrops(true);
}

void LbGridView::startDrag(Qt::DropActions)
{
    const int row = currentIndex().row();
    // Without both callbacks, or when the start callback refuses the row, no drag begins.
    if (row < 0 || !m_dragStart || !m_dragData || !m_dragStart(row))
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(m_dragData());
    // The drag offers move and copy, with move as the default.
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
    // The drop is accepted before the handler runs, so the handler's work follows an accepted
    // drop.
    m_drop(event->mimeData(), dropSourceOf(event));
}
