#pragma once

// Command bodies behind the main window's File, Edit and Midi menus, some of
// its buttons, the preset bank's context menu and a few controls of other
// windows. Each returns at once: where the unit's current preset is needed a
// one-shot flag is set and the edit buffer requested, and the handler of the
// dump that answers does the rest.

#include <QPoint>

#include <functional>

namespace Menus_Module {

// What the commands need of the main window, plugged in when its bar is built.
namespace hooks {
// Sets LMain.PstTimer to fire once, 1000 ms from now.
inline std::function<void()> startPstTimer;
// The main window's left and top on the screen.
inline std::function<QPoint()> mainWindowPos;
} // namespace hooks

// Requests of the preset edit buffer.
void Lmenu_mnuCopy_Click();
void Lmenu_mnuWritePreset();
void lmenu_mnuSSNG_Click();
void Lmenu_mnuRecC_Click();

// The write commands (Write Preset, the write buttons, F3, F4): WRTYPE = kind
// (2 preset, 3 drum beat) and the edit buffer of that kind is requested; the
// request expires after CaptureExpiry::TimeoutMs without the answer.
void requestWrite(int kind);

// Preset clipboard, bank slot and edit buffer. The context-menu commands act
// on the slot the menu was opened on, which need not be the current one.
void Lmenu_mnuPaste_Click();
void Lmenu_mnuPopCopy_Click(int slot);
void Lmenu_mnuPopPaste_Click(int slot);
void Lmenu_mnuPopSend_Click(int slot);
void Lmenu_mnuTrnC_Click();

// The same three for a user drum beat (drum-beat bank window, drum beat editor's list).
void LmenuS_mnuPopCopy_Click(int slot);
void LmenuS_mnuPopPaste_Click(int slot);
void LmenuS_mnuPopSend_Click(int slot);

// Parameter groups of kind A____A::COPYPARTYPE (0 effect, 2 amp, 3 delay, 9 steps).
void Lmenu_mnuCopyPar_Click();
void Lmenu_mnuPastePar_Click();
void Lmenu_mnuTempl_Click();

// Bank transfers.
void Lmenu_mnuRUD_Click();
void Lmenu_mnuTUD_Click();
void Lmenu_mnuTUDP_Click();
void Lmenu_mnuTUDD_Click();

// Files.
void Lmenu_mnuLUD_Click();
void Lmenu_mnuSUD_Click();
void lmenu_mnuLSNG_Click();

// Windows.
void Lmenu_mnuMS_Click();
void Lmenu_mnuSystem();
void Lmenu_mnuEXPPED();
void Lmenu_mnuLHIDE();
// Filter-sequencer edit mode: 0 slider, 1 draw, 2 line.
void Lmenu_mnuFD_Click(int mode);

// Drum beat editor: sample index + 1 (index 0..8) for the lane of
// A____A::MenuTag, its level kept.
void LmenuS_mnuSAM_Click(int index);
// Edit > Copy: the unit's drum-beat edit buffer becomes the clipboard when it
// comes (within CaptureExpiry::TimeoutMs); Edit > Paste sends the clipboard
// to the edit buffer when it holds a drum beat.
void LmenuS_mnuSCopy_Click();
void LmenuS_mnuSPaste_Click();
// File > Drum Beat Templates.
void LmenuS_mnuDBT_Click();
// Clears one lane (0 kick .. 3 percussion) over all 32 steps, sending every
// step; All Steps does the four lanes in turn.
void LmenuS_mnuDrst_Click(int lane);
void LmenuS_mnuDrstA_Click();
// File > Load User Data / Save User Data As...
void LmenuS_mnuLUD_Click();
void LmenuS_mnuSUD_Click();

} // namespace Menus_Module
