/*
 * Draws list cells with its own background, text colours and grid lines. Before the style draws a
 * cell, it trims padded names and cuts off any part of the cell that runs under the scroll bar.
 * Every cell needs the top selected row, so that row is computed once per viewport paint: a filter
 * on the viewport marks the cache stale at each paint, and the cells painted after that share one
 * answer.
 */
#include "app/ui/ListCellDelegate.h"

#include "app/ui/Migration_Module.h"
#include "protocol/NameText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// Watches a viewport for its paints; the delegate's own event filter is for editors.
class PaintWatch : public QObject {
public:
    PaintWatch(QObject* parent, std::function<void()> onPaint) : QObject(parent), m_onPaint(std::move(onPaint)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_onPaint();
        return false;
    }

private:
    std::function<void()> m_onPaint;
};

} // namespace

ListCellDelegate::ListCellDelegate(QObject* parent, int rowHeight)
    : GridLineDelegate(parent), m_rowHeight(rowHeight)
{
    // Parented to the delegate, so the filter object is deleted with it.
    m_paintWatch = new PaintWatch(this, [this] { m_cacheValid = false; });
}

int ListCellDelegate::selectedRowOf(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || !view->selectionModel())
        return -1;
    // The ranges, not every selected cell: a list with all its rows selected
    // is one range.
    int top = -1;
    // Example: ranges over rows 3 to 5 and rows 1 to 2 give 1; no selection gives -1.
    for (const QItemSelectionRange& r : view->selectionModel()->selection())
        if (top < 0 || r.top() < top)
            top = r.top();
    return top;
}

int ListCellDelegate::cachedSelectedRow(const QStyleOptionViewItem& option) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view)
        return selectedRowOf(option);
    QWidget* viewport = view->viewport();
    // When the delegate paints for another viewport, it moves its filter there and recomputes, so
    // one view's row is not used for another.
    if (viewport != m_cacheViewport) {
        if (m_cacheViewport)
            m_cacheViewport->removeEventFilter(m_paintWatch);
        m_cacheViewport = viewport;
        viewport->installEventFilter(m_paintWatch);
        m_cacheValid = false;
    }
    if (!m_cacheValid) {
        m_cacheRow = selectedRowOf(option);
        m_cacheValid = true;
    }
    return m_cacheRow;
}

QRect ListCellDelegate::visibleCell(const QRect& cell, int visibleWidth)
{
    // Example: a cell from x 300 to 449 in a viewport 400 wide ends at 399 and is 100 wide. A cell
    // wholly past the edge gets width 0.
    const int right = std::min(cell.right(), visibleWidth - 1);
    return QRect(cell.left(), cell.top(), std::max(0, right - cell.left() + 1), cell.height());
}

QStyleOptionViewItem ListCellDelegate::cellOption(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    // initStyleOption fills in the index's text, font and alignment before they are adjusted
    // below.
    initStyleOption(&opt, index);
    // Blanks that pad a stored name are drawn as nothing: they must not make
    // the list cut the name with "...".
    if (!(opt.displayAlignment & (Qt::AlignHCenter | Qt::AlignRight)))
        opt.text = NameText::shown(opt.text);
    // A cell that reaches under the scroll bar would elide its text there,
    // out of sight: it ends where the viewport does.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        opt.rect = visibleCell(opt.rect, view->viewport()->width());
    return opt;
}

ListCellDelegate::CellText ListCellDelegate::cellText(const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    const QStyleOptionViewItem opt = cellOption(option, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // The style draws the text this far inside its rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, option.widget);
    // The text rectangle is narrowed by that margin on both sides, to where the style actually
    // puts the letters.
    return {opt.text, opt.font, text.adjusted(margin, 0, -margin, 0)};
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const QPalette& pal = option.widget ? option.widget->palette() : QApplication::palette();
    // The background goes first and covers the whole cell, including any part under the scroll
    // bar; the text is then drawn in the trimmed rectangle.
    if (m_back.isValid())
        painter->fillRect(option.rect, m_back);
    else
        Migration_Module::List_CellBack(*painter, option.rect, pal);
    QStyleOptionViewItem opt = cellOption(option, index);
    Migration_Module::List_CellText(opt, index.row(), cachedSelectedRow(option), index.column());
    if (m_text.isValid()) {
        const QColor c = textColour(index.row(), cachedSelectedRow(option), m_text);
        // The colour is set for Text and HighlightedText in every group, so it holds whether or
        // not the row is highlighted and whether or not the window is active.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            opt.palette.setColor(group, QPalette::Text, c);
            opt.palette.setColor(group, QPalette::HighlightedText, c);
        }
    }
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
    // The lines go on the untrimmed cell, so the grid still reaches the cell's full edges.
    paintLines(painter, option);
}

QColor ListCellDelegate::textColour(int row, int selectedRow, const QColor& normal)
{
    // Example: with selected row 4, row 4 is drawn black and row 5 in normal; -1 matches no row.
    return row == selectedRow ? QColor(Qt::black) : normal;
}

QSize ListCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = GridLineDelegate::sizeHint(option, index);
    // A positive row height given at construction overrides the style's height, and the width
    // stays as the base class computed it.
    if (m_rowHeight > 0)
        s.setHeight(m_rowHeight);
    return s;
}
