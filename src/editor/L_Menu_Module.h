#pragma once

// The keyboard command table: a key code (the virtual-key codes of Windows:
// a letter is the code of its capital, 27 Escape, 32 space, 106/107/109/111
// the keypad's * + - /, 113..117 F2..F6), a modifier (2 Control, anything
// else none) and the window the key came from (74 main, 51 drum beat editor,
// 111 library, anything else none).

#include "editor/L_Menu_ModuleState.h"

namespace L_Menu_Module {

inline constexpr int WinMain = 74;
inline constexpr int WinDrumBeat = 51;
inline constexpr int WinLibrary = 111;
inline constexpr int ModControl = 2;

// The window's own entry for the key first, then the entries of every window.
void Menu_FUN(int key, int modifier, int window);

} // namespace L_Menu_Module
