#pragma once

#include <QTableView>

#include <functional>

class QMimeData;

// The library's entry list: a table over the store's model whose row drags
// carry only a source tag, and which hands drops to the window.
class LbGridView : public QTableView {
    Q_OBJECT
public:
    using DragStart = std::function<bool(int row)>;
    using DropHandler = std::function<void(const QMimeData* data, QObject* source)>;

    explicit LbGridView(QWidget* parent = nullptr);

    // Asked when a drag of row starts; false refuses the drag.
    void setDragStart(DragStart start) { m_dragStart = std::move(start); }
    // The data a drag of this list carries.
    void setDragData(std::function<QMimeData*()> make) { m_dragData = std::move(make); }
    void setDropHandler(const QString& mimeType, DropHandler handler);
    // Every row this many pixels high, whatever the style and font ask for
    // when the list is polished.
    void setRowPitch(int pitch);

    // Where a drop came from: the widget whose drag it is in this program,
    // nullptr for another program's. Tests stand in for a real drag here.
    static std::function<QObject*(const QDropEvent*)> dropSourceOf;
    // The drop's own source, as Qt knows it (the default of dropSourceOf).
    static QObject* eventSource(const QDropEvent* event);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DragStart m_dragStart;
    std::function<QMimeData*()> m_dragData;
    QString m_mimeType;
    DropHandler m_drop;
};
