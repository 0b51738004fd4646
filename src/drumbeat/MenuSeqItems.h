#pragma once

// The drum beat window's menu bar as data, in the form of the main bar's
// table: File, Edit, Midi and Functions with its Reset submenu. The window
// answers the command items by name through its own handler table.

#include "editor/MenuLMainItems.h"

#include <vector>

namespace MenuSeqItems {

// Every item, parents before children, in menu order; the text-less entries
// are placeholders, which the bar does not show.
const std::vector<MenuLMainItems::Item>& items();

// The item of that name, or nullptr.
const MenuLMainItems::Item* find(const QByteArray& name);

} // namespace MenuSeqItems
