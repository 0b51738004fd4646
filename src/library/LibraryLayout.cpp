/*
 * Maps categories to rows of the window's category column and sizes the list from the row pitch.
 */
#include "library/LibraryLayout.h"

namespace LibraryLayout {

int rowOfCategory(int c)
{
    // Category 24 shows on row 31, and category 31 on row 24.
    return c >= 24 ? 55 - c : c;
}

int catRowTop(int c)
{
    return FirstRowTop + RowPitch * rowOfCategory(c);
}

int categoryAtY(int y)
{
    for (int c = 0; c < 32; ++c) {
        const int top = catRowTop(c);
        if (top < y && y < top + RowPitch)
            return c;
    }
    return -1;
}

int moveTargetAt(int x, int y, int buttonLeft, int buttonWidth)
{
    if (!(buttonLeft < x && x < buttonLeft + buttonWidth))
        return -1;
    return categoryAtY(y);
}

QByteArray countText(int n)
{
    return n <= 0 ? QByteArray("-") : "(" + QByteArray::number(n) + ")";
}

QByteArray rowNumberText(int i)
{
    return QByteArray::number(i + 1).rightJustified(3, '0');
}

ListHeight listHeight(int rows, int osType)
{
    int h = RowPitch * rows + HeadingHeight;
    // With pitch 16 and heading 18, a height of 34 is exactly one row.
    if (osType == 1 && h == 34)
        h = 38;
    // From 30 rows (498 px) on, the list is held at 486 with a scroll bar.
    if (h >= MaxListHeight)
        return {MaxListHeight, true};
    return {h, false};
}

} // namespace LibraryLayout
