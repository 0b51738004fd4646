#pragma once

// The template windows' menu bar as data, in the form of the main bar's
// table: one "&File" menu whose items each window answers by name.

#include "editor/MenuLMainItems.h"

#include <vector>

namespace MenuTmpItems {

// Every item, the title first, in menu order (the two text-less items of the
// bar are left out: they answer nothing and would only show as blank rows).
const std::vector<MenuLMainItems::Item>& items();

// The File pop-up's items and the menu item each stands for ("" for a separator).
struct PopItem {
    const char* text;
    const char* item;
};
const std::vector<PopItem>& popItems();

} // namespace MenuTmpItems
