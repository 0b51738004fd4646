/*
 * Maps a key code, a modifier and a source window to editor commands. Menu_FUN first runs the
 * entry for the window the key came from, then always runs the shared entry: the Control entry if
 * Control was held, otherwise the plain one. A single key can therefore act in both steps. For
 * example, Escape in the drum beat window hides that window, and then the plain entry ignores code
 * 27. Many keys repeat menu commands from Menus_Module, such as the write requests and the
 * transfer windows.
 */
#include "editor/L_Menu_Module.h"

#include "app/QRV_FileM_Module.h"
#include "bank/L_File_load.h"
#include "bank/M_RECView.h"
#include "bank/PstBnView.h"
#include "drumbeat/LSeqView.h"
#include "library/LbankView.h"
#include "midi/MidiIOView.h"
#include "editor/Menus_Module.h"
#include "editor/TransportSeam.h"
#include "panels/ParameterModule.h"
#include "params/ParameterMap.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"

namespace L_Menu_Module {

namespace {

// These are Windows virtual-key codes as the header describes. Letter A appears later as the
// literal 65.
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int KeyC = 67;
constexpr int KeyO = 79;
constexpr int KeyR = 82;
constexpr int KeyS = 83;
constexpr int KeyV = 86;
constexpr int PadMultiply = 106;
constexpr int PadAdd = 107;
constexpr int PadSubtract = 109;
constexpr int PadDivide = 111;
constexpr int F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117;

// Both bank lists have rows 0..199; with none selected the next row is 0.
template <typename View> void stepRow(View* list, int delta)
{
    if (!list)
        return;
    // A negative row means nothing is selected. For example, row -1 with +1 selects 0, row 199
    // with +1 stays put, and row 0 with -1 stays put.
    const int row = list->selectedRow();
    if (delta > 0 && row < 199)
        list->selectRow(row < 0 ? 0 : row + 1);
    else if (delta < 0 && row > 0)
        list->selectRow(row - 1);
}

void mainWindowEntry(int key, bool control)
{
    if (control && key == KeyC) {
        // This is the same as Lmenu_mnuCopy_Click: it sets COPY_PRG_ON, then requests the preset
        // edit buffer (type 10) of Cur_PST.
        A____A::COPY_PRG_ON = true;
        TARQ_MIDI_Module::Dump_Reqest(10, A____A::Cur_PST);
    } else if (control && key == KeyV) {
        // Only a 74-byte clipboard preset is sent, the same test that sendable applies in
        // Menus_Module.
        if (A____A::COPY_PRG && A____A::COPY_PRG->Data.size() == 74)
            ZZZZZ::Send_Edit_Preset(*A____A::COPY_PRG);
    } else if (!control && key == PadAdd) {
        // The keypad + and - keys move the selection in the preset bank list.
        stepRow(PstBnSlot::get(), +1);
    } else if (!control && key == PadSubtract) {
        stepRow(PstBnSlot::get(), -1);
    }
}

void drumWindowEntry(int key, bool control)
{
    if (control && key == KeyC) {
        // In the drum window, Control+C and Control+V go to the drum-sequence copy and paste
        // handlers.
        Menus_Module::LmenuS_mnuSCopy_Click();
    } else if (control && key == KeyV) {
        Menus_Module::LmenuS_mnuSPaste_Click();
    } else if (!control && key == Escape) {
        if (auto* w = LSeqSlot::get())
            w->hideWindow();
    }
}

void libraryWindowEntry(int key, bool control)
{
    if (!control && key == Escape)
        if (auto* w = LbankSlot::get())
            w->hideWindow();
}

void plainEntry(int key)
{
    switch (key) {
    // This passes 1 when ParLedSeqOn is 0 and 0 otherwise. ParLedSeqOn itself is not changed here.
    case Space: transport::seqStartStop(ParLedSeqOn == 0 ? 1 : 0); break;
    case 65:
        // Any value other than 0 becomes 0, and 0 becomes 1. The change is then reported through
        // X_ValueChanged(9, 0).
        Tarq_Functions_3::Sw_Amp_On = Tarq_Functions_3::Sw_Amp_On == 0 ? 1 : 0;
        ParameterModule::X_ValueChanged(9, 0);
        break;
    // The keypad * and / keys step through the drum list.
    case PadMultiply: stepRow(LSeqSlot::get(), +1); break;
    case PadDivide: stepRow(LSeqSlot::get(), -1); break;
    case F2:
        if (auto* w = MidiIOSlot::get())
            w->showWindow();
        break;
    // F3 asks to write the preset (kind 2) and F4 the drum sequence (kind 3), through the same
    // path as the menu.
    case F3: Menus_Module::requestWrite(2); break;
    case F4: Menus_Module::requestWrite(3); break;
    case F5:
        if (auto* w = LSeqSlot::get())
            w->showWindow();
        break;
    case F6:
        if (auto* w = LbankSlot::get())
            w->showWindow();
        break;
    default: break;
    }
}

void controlEntry(int key)
{
    switch (key) {
    case KeyO:
        QRV_FileM_Module::Set_FileDial(13, QString());
        L_File_load::Load_Vexora_All();
        break;
    case KeyS:
        QRV_FileM_Module::Set_FileDial(14, QString());
        L_File_load::Save_VexoraTarq_As();
        break;
    case KeyR:
        // This matches "Receive User Data": it sets Receive_TYPE to 1 and opens the receive window
        // modally.
        A____A::Receive_TYPE = 1;
        if (auto* w = M_RECSlot::get())
            w->ShowModal();
        break;
    default: break;
    }
}

} // namespace

void Menu_FUN(int key, int modifier, int window)
{
    // Only a modifier of exactly 2 counts as Control. Every other value is treated as no modifier.
    const bool control = modifier == ModControl;
    switch (window) {
    case WinMain: mainWindowEntry(key, control); break;
    case WinDrumBeat: drumWindowEntry(key, control); break;
    case WinLibrary: libraryWindowEntry(key, control); break;
    default: break;
    }
    // The shared entries run after the window entry, whatever the window.
    if (control)
        controlEntry(key);
    else
        plainEntry(key);
}

} // namespace L_Menu_Module
