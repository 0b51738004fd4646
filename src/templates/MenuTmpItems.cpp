/*
 * Holds two fixed tables, each built on its first call and then returned by reference. One is the
 * template File menu as bar items: the title, then commands and separators whose parent is
 * "FileMenu". The other is the pop-up list, which pairs each shown text with the bar item it
 * stands for.
 */
#include "templates/MenuTmpItems.h"

namespace MenuTmpItems {

using MenuLMainItems::Item;
using MenuLMainItems::Kind;
using MenuLMainItems::Role;

const std::vector<Item>& items()
{
    // Separators are named UntitledMenu0..2 and take "-" as their text; only four commands carry a
    // shortcut.
    static const std::vector<Item> kItems = {
        {"FileMenu", "&File", "", "", Kind::Title, Role::Plain},
        {"FileSaveTemplate", "Save Template As...", "Cmd+S", "FileMenu", Kind::Command, Role::Plain},
        {"FileLoadTemplate", "Load Template from file", "Cmd+L", "FileMenu", Kind::Command, Role::Plain},
        {"UntitledMenu0", "-", "", "FileMenu", Kind::Separator, Role::Plain},
        {"FileLoadAllfromUseerBank", "Load All from User Bank", "", "FileMenu", Kind::Command, Role::Plain},
        {"UntitledMenu1", "-", "", "FileMenu", Kind::Separator, Role::Plain},
        {"FileClearAll", "Clear All", "Cmd+K", "FileMenu", Kind::Command, Role::Plain},
        {"UntitledMenu2", "-", "", "FileMenu", Kind::Separator, Role::Plain},
        {"FileClose", "Close", "Cmd+E", "FileMenu", Kind::Command, Role::Plain},
    };
    return kItems;
}

const std::vector<PopItem>& popItems()
{
    // Each entry names its bar item, so its text may differ from the bar's, as "Load Templates
    // from File" does; separators name no item.
    static const std::vector<PopItem> kPop = {
        {"Save Template As...", "FileSaveTemplate"},
        {"Load Templates from File", "FileLoadTemplate"},
        {"-", ""},
        {"Load All from User Bank", "FileLoadAllfromUseerBank"},
        {"-", ""},
        {"Clear All", "FileClearAll"},
        {"-", ""},
        {"Close", "FileClose"},
    };
    return kPop;
}

} // namespace MenuTmpItems
