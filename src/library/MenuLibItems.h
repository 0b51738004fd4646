#pragma once

// The items of the library window's menu bar as data: names, captions,
// shortcut strings and where each item hangs, in menu order. The widget side
// builds the bar from it; the window answers the command items by name.

#include "editor/MenuLMainItems.h"

#include <vector>

namespace MenuLibItems {

using MenuLMainItems::Item;
using MenuLMainItems::Kind;

// Every item, parents before children, in menu order (the items without
// text included, as Placeholder).
const std::vector<Item>& items();
const Item* find(const QByteArray& name);
std::vector<const Item*> childrenOf(const QByteArray& parent);
// The fifteen items with a handler, in the order the window binds them.
std::vector<QByteArray> handlerNames();

} // namespace MenuLibItems
