#pragma once

// The look of the program's dark lists: white text on black rows, the selected
// row in black text on the list's own selection highlight.

#include <QColor>
#include <optional>

class QPainter;
class QPalette;
class QRect;
class QStyleOptionViewItem;

namespace Migration_Module {

// Qt 6.4 has no colour-scheme query: a dark window colour means a dark appearance.
bool isDarkAppearance(const QPalette& palette);

// The fill of a cell: black in the light appearance; none in the dark one,
// where the list's own background stays.
std::optional<QColor> cellBackColor(bool dark);
// Black for the selected row, white for every other (no selection: -1).
QColor cellTextColor(int row, int selectedRow);

// Paints the background of one cell whose rectangle is cell.
void List_CellBack(QPainter& g, const QRect& cell, const QPalette& palette);
// Sets the colour the list then draws the cell's text in. column is not used.
void List_CellText(QStyleOptionViewItem& g, int row, int selectedRow, int column);

} // namespace Migration_Module
