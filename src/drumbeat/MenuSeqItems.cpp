/*
 * Holds a fixed table of the drum beat window's menu items. Each item carries its object name,
 * caption, shortcut, parent name, kind and role, and the items are listed in menu order with every
 * parent ahead of its children. Titles open a top-level menu, the Reset submenu holds the five
 * reset commands, separators carry the caption "-", and the caption-less placeholders hold their
 * slots without text. UntitledMenu5 is the one entry with the AppMenu role. The table is built
 * once at static initialisation and is only read, through items() and find().
 */
#include "drumbeat/MenuSeqItems.h"

namespace MenuSeqItems {

namespace {

using MenuLMainItems::Item;
using K = MenuLMainItems::Kind;
using R = MenuLMainItems::Role;

// Every item has its role: none moves by its caption ("Exit" is no Quit).
const std::vector<Item> kItems = {
    // Untitled0
    {"FileMenu", "&File", "", "", K::Title, R::Plain},
    {"FileLoadUserData", "Load User Data", "Cmd+O", "FileMenu", K::Command, R::Plain},
    {"FileSaveUsesrDataAs", "Save User Data As...", "Cmd+S", "FileMenu", K::Command, R::Plain},
    {"UntitledMenu2", "-", "", "FileMenu", K::Separator, R::Plain},
    {"FileLibrary", "Library", "Cmd+L", "FileMenu", K::Command, R::Plain},
    {"FileDrumBeatTemplates", "Drum Beat Templates", "", "FileMenu", K::Command, R::Plain},
    {"UntitledMenu1", "-", "", "FileMenu", K::Separator, R::Plain},
    {"FileClose", "Exit", "Cmd+E", "FileMenu", K::Command, R::Plain},
    {"UntitledMenu10", "", "", "FileMenu", K::Placeholder, R::Plain},
    // Untitled1
    {"UntitledMenu3", "", "", "", K::Placeholder, R::Plain},
    // Untitled2
    {"EditMenu", "&Edit", "", "", K::Title, R::Plain},
    {"EditCopy", "&Copy", "Cmd+C", "EditMenu", K::Command, R::Plain},
    {"EditPaste", "&Paste", "Cmd+V", "EditMenu", K::Command, R::Plain},
    {"UntitledMenu0", "-", "", "EditMenu", K::Separator, R::Plain},
    {"EditWrite", "Write Drumbeat", "Cmd+W", "EditMenu", K::Command, R::Plain},
    {"UntitledMenu9", "", "", "EditMenu", K::Placeholder, R::Plain},
    // Untitled3
    {"MidiMenu", "Midi", "", "", K::Title, R::Plain},
    {"MidiMidiSetup", "Midi Setup", "Cmd+M", "MidiMenu", K::Command, R::Plain},
    {"MidiTransmitUserDrumSequenceData", "Transmit User Drum Sequence Data", "Cmd+T", "MidiMenu", K::Command,
     R::Plain},
    {"MidiReceiveUserData", "Receive User Data", "Cmd+R", "MidiMenu", K::Command, R::Plain},
    {"UntitledMenu8", "", "", "MidiMenu", K::Placeholder, R::Plain},
    // Untitled4
    {"FunctionsMenu", "Functions", "", "", K::Title, R::Plain},
    {"FunctionsReset", "Reset", "", "FunctionsMenu", K::Submenu, R::Plain},
    {"ResetAllSteps", "All Steps", "", "FunctionsReset", K::Command, R::Plain},
    {"ResetKick", "Kick", "", "FunctionsReset", K::Command, R::Plain},
    {"ResetSnare", "Snare", "", "FunctionsReset", K::Command, R::Plain},
    {"ResetHats", "Hats", "", "FunctionsReset", K::Command, R::Plain},
    {"ResetPerc", "Perc", "", "FunctionsReset", K::Command, R::Plain},
    {"UntitledMenu7", "", "", "FunctionsReset", K::Placeholder, R::Plain},
    {"UntitledMenu6", "", "", "FunctionsMenu", K::Placeholder, R::Plain},
    {"UntitledMenu5", "", "", "FunctionsMenu", K::Placeholder, R::AppMenu},
    // Untitled5
    {"UntitledMenu4", "", "", "", K::Placeholder, R::Plain},
};

} // namespace

// Returns the static table by reference, so the vector stays valid for every caller.
const std::vector<Item>& items()
{
    return kItems;
}

const Item* find(const QByteArray& name)
{
    // This is a linear search in table order. Each name in the table is unique, so the first match
    // is the only one.
    for (const Item& it : kItems)
        if (name == it.name)
            return &it;
    // An unknown name, including a caption passed in place of a name, gives nullptr.
    return nullptr;
}

} // namespace MenuSeqItems
