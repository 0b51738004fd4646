#pragma once

// The items of the main menu bar as data: names, captions, shortcut strings
// and where each item hangs. The widget side builds a bar from this table for
// each window that installs it; nothing here knows about widgets.

#include <QByteArray>
#include <QString>

#include <vector>

namespace MenuLMainItems {

// The editor's web page, which the Help menus of the main and library windows open.
inline constexpr const char* EditorWebPageUrl = "https://www.glimmerock.example/vexoratarq3se";

enum class Kind {
    Title,       // top-level menu
    Submenu,     // header of a submenu
    Command,     // an item a window answers by name
    Separator,   // caption "-"
    Placeholder, // empty caption, never answered
};

// How a platform with an application menu may place the item. Everything is
// explicit so that no item moves by its caption.
enum class Role { Plain, AppMenu, Preferences, About, Quit };

struct Item {
    const char* name;
    const char* text;     // exactly as shown ("&File" keeps its access-key marker)
    const char* shortcut; // modifier words and a key joined by "+", "" for none
    const char* parent;   // "" for a top-level entry
    Kind kind;
    Role role;
};

// Every item of the bar, parents before children, in menu order.
const std::vector<Item>& items();

// The item of that name, or nullptr.
const Item* find(const QByteArray& name);

// The items directly below parent ("" for the top level), in order.
std::vector<const Item*> childrenOf(const QByteArray& parent);

// Names of the command items (what a window can answer), in bar order.
std::vector<QByteArray> commandNames();

// Items that carry a check mark: "Computer Keys On" (the keys are on) and
// "Sysex Monitor" (traffic logging is on).
bool isCheckItem(const QByteArray& name);

// The letter a Keys item passes to the key handler; 0 for any other item.
char keyOfItem(const QByteArray& name);

// The shortcut a bar really binds. Two keys are held by two items each
// (Cmd+H, and Cmd+K / Cmd+k, which a key event cannot tell apart); a key
// bound twice fires neither, so the second holder goes without.
QByteArray boundShortcut(const Item& item);

// "Cmd" becomes Ctrl (the command key where there is one), "Option" Alt;
// the result is in the portable text form of a key sequence.
QString portableShortcut(const QByteArray& shortcut);

} // namespace MenuLMainItems
