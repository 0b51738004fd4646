#include "app/Port_Module.h"

#include "app/ShellPrompts.h"

namespace Port_Module {

int PopClickMenu(const QList<QByteArray>& items, int dx, int dy)
{
    if (items.isEmpty())
        return -1;
    const int i = Shell::PopMenu(items, dx, dy);
    // Callers index their own array with the answer: only a real item counts.
    if (i < 0 || i >= items.size() || items[i] == "-")
        return -1;
    return i;
}

} // namespace Port_Module
