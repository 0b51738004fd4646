#pragma once

// The main window's answers to the items of its menu bar, registered by item
// name. Items whose window or service is not there yet get no handler, or one
// that is not ready, and so stay disabled until it is.

class MenuHandlerTable;

namespace LMain_Menus {

// Registers the main window's handlers: the command items of the bar, "CC
// Mapping" (MidiCntSetup) and "Sysex Monitor" (DebugSysexDebugOnOff) among
// them. Also puts the check mark on "Computer Keys On", which is how the
// window opens, and on "Sysex Monitor" while traffic logging is on.
void AddMenuHandlers(MenuHandlerTable& table);

// A file command: KeyDis is set while its dialog may be open.
void withKeysDisabled(void (*command)());

} // namespace LMain_Menus
