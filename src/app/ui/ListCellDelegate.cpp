#include "app/ui/ListCellDelegate.h"

#include "app/ui/Migration_Module.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPainter>

ListCellDelegate::ListCellDelegate(QObject* parent, int rowHeight)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight)
{
}

int ListCellDelegate::selectedRowOf(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || !view->selectionModel())
        return -1;
    const QModelIndexList rows = view->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QPalette& pal = option.widget ? option.widget->palette() : QApplication::palette();
    if (m_back.isValid())
        painter->fillRect(opt.rect, m_back);
    else
        Migration_Module::List_CellBack(*painter, opt.rect, pal);
    Migration_Module::List_CellText(opt, index.row(), selectedRowOf(option), index.column());
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
}

QSize ListCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    if (m_rowHeight > 0)
        s.setHeight(m_rowHeight);
    return s;
}
