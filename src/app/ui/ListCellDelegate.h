#pragma once

#include "app/ui/GridLineDelegate.h"

#include <QColor>
#include <QPointer>

// Paints the cells of a list view with the program's dark-list look, then lets
// the view draw the text and the selection highlight itself.
class ListCellDelegate : public GridLineDelegate {
    Q_OBJECT
public:
    // rowHeight > 0 fixes every row at that height; 0 keeps the default.
    explicit ListCellDelegate(QObject* parent = nullptr, int rowHeight = 0);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Lists with a ground of their own (the template windows' function lists)
    // fill every cell with it, in light and dark appearance alike.
    void setCellBack(const QColor& colour) { m_back = colour; }
    // Lists with a text colour of their own (the converter's cyan and green)
    // draw every row but the selected one in it; the selected row stays black.
    void setCellText(const QColor& colour) { m_text = colour; }
    // The text colour of a row under that rule.
    static QColor textColour(int row, int selectedRow, const QColor& normal);

    // The topmost selected row of the view that option belongs to, or -1.
    static int selectedRowOf(const QStyleOptionViewItem& option);

private:
    // selectedRowOf, looked up once per paint of the view's viewport.
    int cachedSelectedRow(const QStyleOptionViewItem& option) const;

    int m_rowHeight = 0;
    QColor m_back;
    QColor m_text;
    QObject* m_paintWatch = nullptr; // tells each new paint of the viewport
    mutable QPointer<QWidget> m_cacheViewport;
    mutable int m_cacheRow = -1;
    mutable bool m_cacheValid = false;
};
