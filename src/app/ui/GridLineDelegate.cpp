/*
 * Paints each cell the way the styled delegate does, then draws its own row and column lines over
 * it, using the pen styles and colour that setGridLines stored.
 */
#include "app/ui/GridLineDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPen>

GridLineDelegate::GridLineDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void GridLineDelegate::setGridLines(Qt::PenStyle rows, Qt::PenStyle columns, const QColor& colour)
{
    m_rows = rows;
    m_columns = columns;
    m_colour = colour;
}

void GridLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    paintLines(painter, option);
}

void GridLineDelegate::paintLines(QPainter* painter, const QStyleOptionViewItem& option) const
{
    if (m_rows == Qt::NoPen && m_columns == Qt::NoPen)
        return;
    QColor colour = m_colour;
    if (!colour.isValid()) {
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        colour = QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    }
    const QRect r = option.rect;
    painter->save();
    // Without antialiasing, a cosmetic pen of width 0 stays one crisp pixel wide whatever the
    // painter's scale.
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Each cell draws only its bottom and right edges, so the lines of neighbouring cells join
    // into one grid across the list.
    if (m_rows != Qt::NoPen) {
        painter->setPen(QPen(colour, 0, m_rows));
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    if (m_columns != Qt::NoPen) {
        painter->setPen(QPen(colour, 0, m_columns));
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    painter->restore();
}
