#pragma once

class QAbstractItemView;

// Lists never scroll sideways: a click on a cell reaching past the list's
// edge would scroll the list to show the cell's end, and the first columns
// (the slot numbers) out of sight.
namespace ListLeftEdge {

void keep(QAbstractItemView* view);

} // namespace ListLeftEdge
