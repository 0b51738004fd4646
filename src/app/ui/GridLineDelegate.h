#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Draws a list's grid lines cell by cell, so that the lines between rows and
// the lines between columns can differ (a thin solid line under each row and
// a dotted one between the columns), and lists without a grid of their own
// (one-column lists) get row lines. Turn the view's own grid off.
class GridLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridLineDelegate(QObject* parent = nullptr);

    // One pixel wide; Qt::NoPen for none. colour: the style's grid colour
    // when invalid.
    void setGridLines(Qt::PenStyle rows, Qt::PenStyle columns, const QColor& colour = QColor());

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The line under the cell and the one at its right edge.
    void paintLines(QPainter* painter, const QStyleOptionViewItem& option) const;

private:
    Qt::PenStyle m_rows = Qt::NoPen;
    Qt::PenStyle m_columns = Qt::NoPen;
    QColor m_colour;
};
