/*
 * Gives list cells the dark-list colours: a black fill in the light appearance only, and text
 * colours set on the item's palette so the view draws the selected row's text black and every
 * other row's text white.
 */
#include "app/ui/Migration_Module.h"

#include <QPainter>
#include <QPalette>
#include <QStyleOptionViewItem>

namespace Migration_Module {

bool isDarkAppearance(const QPalette& palette)
{
    // Lightness runs from 0 to 255, so a window colour of lightness 240 counts as light and one of
    // 30 as dark.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

std::optional<QColor> cellBackColor(bool dark)
{
    if (dark)
        return std::nullopt;
    return QColor(0, 0, 0);
}

QColor cellTextColor(int row, int selectedRow)
{
    return row == selectedRow ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

void List_CellBack(QPainter& g, const QRect& cell, const QPalette& palette)
{
    if (const auto c = cellBackColor(isDarkAppearance(palette)))
        g.fillRect(cell, *c);
}

void List_CellText(QStyleOptionViewItem& g, int row, int selectedRow, int /*column*/)
{
    const QColor c = cellTextColor(row, selectedRow);
    // The list draws the selected row with the highlighted-text role.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        g.palette.setColor(group, QPalette::Text, c);
        g.palette.setColor(group, QPalette::HighlightedText, c);
    }
}

} // namespace Migration_Module
