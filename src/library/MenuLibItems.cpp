/*
 * Holds the library window's menu bar as one static table and answers lookups on it. Entries with
 * an empty parent stand at the top level; every other entry names its title as parent. find and
 * childrenOf scan the table in order, so the first match wins and children come in menu order.
 */
#include "library/MenuLibItems.h"

namespace MenuLibItems {

namespace {

// Short aliases keep the table's rows readable; every item here has the Plain role.
constexpr Kind T = Kind::Title;
constexpr Kind C = Kind::Command;
constexpr Kind S = Kind::Separator;
constexpr Kind P = Kind::Placeholder;
constexpr MenuLMainItems::Role Pl = MenuLMainItems::Role::Plain;

// Each row reads name, caption, shortcut, parent, kind, role; separators carry "-" and
// placeholders an empty caption.
const std::vector<Item> kItems = {
    {"UntitledMenu5", "", "", "", P, Pl},
    {"FileMenu", "&File", "", "", T, Pl},
    {"FileNewLibrary", "New Library", "Cmd+N", "FileMenu", C, Pl},
    {"UntitledMenu4", "-", "", "FileMenu", S, Pl},
    {"FileLoadLibraryFile", "Load Library File", "Cmd+L", "FileMenu", C, Pl},
    {"FileSaveLibraryFile", "Save Library File As...", "Cmd+S", "FileMenu", C, Pl},
    {"UntitledMenu3", "-", "", "FileMenu", S, Pl},
    {"FileLoadFromUserBankData", "Load From User Bank Data", "Cmd+U", "FileMenu", C, Pl},
    {"UntitledMenu2", "-", "", "FileMenu", S, Pl},
    {"FileExit", "Exit", "Cmd+E", "FileMenu", C, Pl},
    {"UntitledMenu10", "", "", "FileMenu", P, Pl},
    {"EditMenu", "&Edit", "", "", T, Pl},
    {"EditPaste", "&Paste", "Cmd+V", "EditMenu", C, Pl},
    {"MnuCopy", "Copy", "Cmd+C", "EditMenu", C, Pl},
    {"EditCut", "Cut", "Cmd+X", "EditMenu", C, Pl},
    {"EditDelete", "Delete", "Cmd+Option+D", "EditMenu", C, Pl},
    {"UntitledSeparator", "-", "", "EditMenu", S, Pl},
    {"EditSellectAll", "Select All", "Cmd+A", "EditMenu", C, Pl},
    {"UntitledMenu1", "-", "", "EditMenu", S, Pl},
    {"EditRename", "Rename", "Cmd+R", "EditMenu", C, Pl},
    {"UntitledMenu0", "-", "", "EditMenu", S, Pl},
    {"EditRenameCategory", "Rename Category", "", "EditMenu", C, Pl},
    {"EditCopyPresetOnly", "Copy Preset Only", "", "EditMenu", C, Pl},
    {"EditCopyDrumBeatOnly", "Copy Drum Beat Only", "", "EditMenu", C, Pl},
    {"UntitledMenu9", "", "", "EditMenu", P, Pl},
    {"HelpMenu", "Help", "", "", T, Pl},
    {"HelpEditorWebPage", "Editor Web Page", "", "HelpMenu", C, Pl},
    {"UntitledMenu8", "", "", "HelpMenu", P, Pl},
    {"UntitledMenu7", "", "", "HelpMenu", P, Pl},
    {"UntitledMenu6", "", "", "", P, Pl},
};

} // namespace

const std::vector<Item>& items()
{
    return kItems;
}

const Item* find(const QByteArray& name)
{
    // The pointer refers into the static table, so it stays valid; nullptr when no name matches.
    for (const Item& it : kItems)
        if (name == it.name)
            return &it;
    return nullptr;
}

std::vector<const Item*> childrenOf(const QByteArray& parent)
{
    std::vector<const Item*> out;
    // An empty parent yields the top-level titles together with the two outer placeholders.
    for (const Item& it : kItems)
        if (parent == it.parent)
            out.push_back(&it);
    return out;
}

std::vector<QByteArray> handlerNames()
{
    // Each of the fifteen Command items appears once, in an order unlike the menu's.
    return {"FileNewLibrary", "FileSaveLibraryFile", "FileLoadFromUserBankData", "FileExit",
            "FileLoadLibraryFile", "EditPaste", "EditCut", "EditDelete", "EditRename",
            "EditRenameCategory", "EditCopyPresetOnly", "EditCopyDrumBeatOnly",
            "HelpEditorWebPage", "EditSellectAll", "MnuCopy"};
}

} // namespace MenuLibItems
