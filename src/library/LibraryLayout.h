#pragma once

// Geometry and text rules of the library window's category column and list.

#include <QByteArray>

namespace LibraryLayout {

inline constexpr int RowPitch = 16;
inline constexpr int FirstRowTop = 19;
inline constexpr int LabelHeight = 15;
inline constexpr int HeadingHeight = 18;
inline constexpr int MaxListHeight = 486;
inline constexpr int ArrowOffset = 4;

// The row (0 = top) that shows category c: 0..23 in order, 24..31 reversed below.
int rowOfCategory(int c);
// Top edge of category c's labels in window coordinates.
int catRowTop(int c);
// The first category whose count label has top < y < top + 16, or -1.
int categoryAtY(int y);
// A background click: the move target at (x, y) when x lies strictly inside
// the move button's column (left, left + width), else -1.
int moveTargetAt(int x, int y, int buttonLeft, int buttonWidth);

// "-" for an empty category, else "(n)".
QByteArray countText(int n);
// Row number of position i: i + 1, at least three digits.
QByteArray rowNumberText(int i);

struct ListHeight {
    int height;
    bool scrollBar;
};
// The list's height for rows entries (osType 1 gives a one-row list 38 px).
ListHeight listHeight(int rows, int osType);

} // namespace LibraryLayout
