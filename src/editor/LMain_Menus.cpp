/*
 * Builds the main window's menu handlers and registers each one under its item name in a
 * MenuHandlerTable. Each add helper covers one menu. Items that open a window pair showWindow with
 * a readiness test on that window's slot, so the bar keeps them disabled until the slot reports it
 * is available. The Keys menu is built from the item table: each Keys command whose caption yields
 * a letter forwards that letter to Komputer, as if it had been typed. After registration, the two
 * check items are set to match KeyboardOFF and DebugOn.
 */
#include "editor/LMain_Menus.h"

#include "app/App.h"

#include "bank/L_File_loadHooks.h"
#include "bank/M_RECView.h"
#include "bank/M_TRNView.h"
#include "bank/M_UPView.h"
#include "conversion/V2V3View.h"
#include "drumbeat/LSeqView.h"
#include "editor/KeyState.h"
#include "editor/Komputer.h"
#include "editor/MenuHandlerTable.h"
#include "editor/MenuLMainItems.h"
#include "editor/Menus_Module.h"
#include "filterseq/SeqFltView.h"
#include "library/LbankView.h"
#include "midi/MidiIOView.h"
#include "playlist/PlaylistView.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "system/ExPedView.h"
#include "system/LHideView.h"
#include "system/SystemWView.h"
#include "templates/Templates_ModuleHooks.h"

#include <QCoreApplication>

namespace LMain_Menus {

namespace {

template <typename Slot> bool reachable()
{
    // The readiness test for a window item: the table answers the name only while this returns
    // true.
    return Slot::available();
}

template <typename Slot> void showWindow()
{
    // get() may give nullptr, and then the command does nothing.
    if (auto* w = Slot::get())
        w->showWindow();
}

void addKeys(MenuHandlerTable& t)
{
    // keyOfItem gives 0 for items outside the Keys menu and for "KeysComputerKeysOn", so only the
    // letter items get a handler. For example, "KeysAmpOnOff" (caption "A - Amp On/Off") becomes
    // Komputer("a").
    for (const QByteArray& name : MenuLMainItems::commandNames()) {
        const char key = MenuLMainItems::keyOfItem(name);
        if (key)
            t.add(name, [key] { Tarq_Functions_3::Komputer(QByteArray(1, key)); });
    }
    t.add("KeysComputerKeysOn", [] {
        // The flag is flipped first and the mark is then set to its negation, so a checked item
        // means the computer keys are on.
        Tarq_Functions_2::KeyboardOFF = !Tarq_Functions_2::KeyboardOFF;
        MenuLMainItems::setChecked("KeysComputerKeysOn", !Tarq_Functions_2::KeyboardOFF);
    });
}

void addFile(MenuHandlerTable& t)
{
    t.add("FileLoadUserData", [] { withKeysDisabled(Menus_Module::Lmenu_mnuLUD_Click); });
    t.add("FileSaveUserDataAs", [] { withKeysDisabled(Menus_Module::Lmenu_mnuSUD_Click); });
    // The readiness test follows the hook that the command itself calls. While the hook is unset,
    // the item stays disabled.
    t.add("FileLoadSinglePreset", [] { withKeysDisabled(Menus_Module::lmenu_mnuLSNG_Click); },
          [] { return bool(L_File_load::hooks::Load_Vexora_SinglePresetAs); });
    t.add("FileSaveCurrentPresetAs", [] { withKeysDisabled(Menus_Module::lmenu_mnuSSNG_Click); });
    t.add("LibraryLibrary", showWindow<LbankSlot>, reachable<LbankSlot>);
    t.add("FilePlaylist", showWindow<PlaylistSlot>, reachable<PlaylistSlot>);
    // The update runs through TARQ_MIDI_Module, but its readiness follows the M_UP window slot.
    t.add("FileVexoratarqOSUpdate", [] { withKeysDisabled(TARQ_MIDI_Module::OSUPDATER); },
          reachable<M_UPSlot>);
    t.add("FileV2V3Presetconverter", showWindow<V2V3Slot>, reachable<V2V3Slot>);
    t.add("FileQuit", [] { App::Quit(); });
}

void addEdit(MenuHandlerTable& t)
{
    t.add("EditCopyPreset", Menus_Module::Lmenu_mnuCopy_Click);
    t.add("EditPastePreset", Menus_Module::Lmenu_mnuPaste_Click);

    // Readiness follows the template hooks that Lmenu_mnuCopyPar_Click and Lmenu_mnuPastePar_Click
    // call. Copy needs CREATETempl and paste needs SENDTempl.
    const auto canCopy = [] { return bool(Templates_Module::hooks::CREATETempl); };
    const auto canPaste = [] { return bool(Templates_Module::hooks::SENDTempl); };
    // The suffix builds the item names "CopyParametersAmp" and "PasteParametersDelay". The kind is
    // Amp 2, ModFX 0, Delay 3.
    const struct {
        const char* group;
        int kind;
    } groups[] = {{"Amp", 2}, {"ModFX", 0}, {"Delay", 3}};
    for (const auto& g : groups) {
        const int kind = g.kind;
        t.add(QByteArray("CopyParameters") + g.group,
              [kind] {
                  // This must be set before the shared click handler runs, because that handler
                  // reads COPYPARTYPE to pick the COPYPAR entry.
                  A____A::COPYPARTYPE = kind;
                  Menus_Module::Lmenu_mnuCopyPar_Click();
              },
              canCopy);
        t.add(QByteArray("PasteParameters") + g.group,
              [kind] {
                  A____A::COPYPARTYPE = kind;
                  Menus_Module::Lmenu_mnuPastePar_Click();
              },
              canPaste);
    }

    t.add("EditWrite", Menus_Module::Lmenu_mnuWritePreset);
    t.add("EditSystemSettings", Menus_Module::Lmenu_mnuSystem, reachable<SystemWSlot>);
    t.add("EditFilterSequence", [] {
              // The filter sequence window is opened with showWithin rather than showWindow.
              if (auto* w = SeqFltSlot::get())
                  w->showWithin();
          }, reachable<SeqFltSlot>);
    t.add("EditDrumBeat", showWindow<LSeqSlot>, reachable<LSeqSlot>);
    // The command places the window beside the main window, and readiness follows the LHide slot.
    t.add("EditHiddenParameters", Menus_Module::Lmenu_mnuLHIDE, reachable<LHideSlot>);
    t.add("EditExpressionPedals", Menus_Module::Lmenu_mnuEXPPED, reachable<ExPedSlot>);
}

void addMidi(MenuHandlerTable& t)
{
    t.add("MidiMidiSetup", Menus_Module::Lmenu_mnuMS_Click, reachable<MidiIOSlot>);
    t.add("MidiReceiveUserData", Menus_Module::Lmenu_mnuRUD_Click, reachable<M_RECSlot>);
    t.add("TransmitAllUserData", Menus_Module::Lmenu_mnuTUD_Click, reachable<M_TRNSlot>);
    t.add("TransmitUserPresetData", Menus_Module::Lmenu_mnuTUDP_Click, reachable<M_TRNSlot>);
    t.add("TransmitUserDrumSequenceData", Menus_Module::Lmenu_mnuTUDD_Click, reachable<M_TRNSlot>);
    t.add("MidiReceiveCurrentPreset", Menus_Module::Lmenu_mnuRecC_Click);
    t.add("MidiTransmitCurrentData", Menus_Module::Lmenu_mnuTrnC_Click);
    // The traffic monitor's switch; the monitor window comes with the first
    // message logged.
    t.add("DebugSysexDebugOnOff", [] {
        // The mark is set from the new value of DebugOn, so it always shows the current logging
        // state.
        A____A::DebugOn = !A____A::DebugOn;
        MenuLMainItems::setChecked("DebugSysexDebugOnOff", A____A::DebugOn);
    });
}

void addTemplates(MenuHandlerTable& t)
{
    const struct {
        const char* name;
        int kind;
    } kinds[] = {{"TemplatesAmp", 2}, {"TemplatesEffect", 0}, {"TemplatesDelay", 3},
                 {"TemplatesFilterSeq", 9}};
    for (const auto& k : kinds) {
        const int kind = k.kind;
        // A kind's item comes alive with its window.
        const auto ready = [kind] {
            namespace T = Templates_Module::hooks;
            // If the hasWindow hook is unset, every kind counts as ready once SHOWTempl exists.
            // Otherwise, kind 9 is ready only while hasWindow(9) is true.
            return T::SHOWTempl && (!T::hasWindow || T::hasWindow(kind));
        };
        // MenuHandlerTable::run calls a handler only after answers() has passed this readiness
        // test, so SHOWTempl is set when the call comes through the table.
        t.add(k.name, [kind] { Templates_Module::hooks::SHOWTempl(kind); }, ready);
    }
}

} // namespace

// KeyDis is reset to false on exit, not restored to its earlier value. A nested call therefore
// clears it as soon as the inner command returns.
void withKeysDisabled(void (*command)())
{
    // Cleared also when the command leaves by an exception.
    struct Guard {
        Guard() { Tarq_Functions_2::KeyDis = true; }
        ~Guard() { Tarq_Functions_2::KeyDis = false; }
    } guard;
    // The command runs while KeyDis is true, which covers any modal file dialog it opens.
    command();
}

void AddMenuHandlers(MenuHandlerTable& table)
{
    // Every add notifies the table's listeners, so an open bar re-evaluates its items once for
    // each registration.
    addFile(table);
    addEdit(table);
    addMidi(table);
    addKeys(table);
    addTemplates(table);
    // The toggles update their marks only when flipped, so the marks are set here to match the
    // current flags.
    MenuLMainItems::setChecked("KeysComputerKeysOn", !Tarq_Functions_2::KeyboardOFF);
    MenuLMainItems::setChecked("DebugSysexDebugOnOff", A____A::DebugOn);
}

} // namespace LMain_Menus
