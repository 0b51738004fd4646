#pragma once

#include <QByteArray>

class QTreeWidgetItem;

namespace NameCell {

// A stored name in a list cell: without the blanks that pad it, and whole in
// the cell's tool tip, since a name longer than its column ends in "...".
void set(QTreeWidgetItem* item, int column, const QByteArray& name);

} // namespace NameCell
