#pragma once

#include <QByteArray>
#include <QList>

namespace Port_Module {

// Pops a menu of items up at the mouse (moved by dx, dy) and answers the
// index of the chosen element, or -1 when the menu is dismissed or items is
// empty. An element "-" is a separator: it keeps its place in the numbering
// and can never be the answer.
int PopClickMenu(const QList<QByteArray>& items, int dx, int dy);

} // namespace Port_Module
