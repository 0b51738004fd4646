// The drum beat window's answers to the items of its menu bar.
#include "drumbeat/ui/LSeq.h"

#include "bank/M_RECView.h"
#include "bank/M_TRNView.h"
#include "bank/WriteSndView.h"
#include "editor/LMain_Menus.h"
#include "editor/MenuHandlerTable.h"
#include "editor/Menus_Module.h"
#include "library/LbankView.h"
#include "midi/MidiIOView.h"
#include "protocol/A____A.h"
#include "templates/Templates_ModuleHooks.h"

// Layout calls this before MenuLMain::installOn, so every entry exists when the bar is built. Each
// add takes an item key, its action and, for some items, a test of whether the item is enabled.
void LSeq::AddMenuHandlers()
{
    MenuHandlerTable& t = *m_menuTable;
    // Loading and saving user data run inside withKeysDisabled.
    t.add("FileLoadUserData", [] { LMain_Menus::withKeysDisabled(Menus_Module::LmenuS_mnuLUD_Click); });
    t.add("FileSaveUsesrDataAs", [] { LMain_Menus::withKeysDisabled(Menus_Module::LmenuS_mnuSUD_Click); });
    // Items whose window is not there stay disabled until it is.
    t.add("FileLibrary", [] {
              // The item does nothing if the slot yields no window by the time it is chosen.
              if (auto* w = LbankSlot::get())
                  w->showWindow();
          },
          [] { return LbankSlot::available(); });
    t.add("FileDrumBeatTemplates", Menus_Module::LmenuS_mnuDBT_Click,
          [] { return bool(Templates_Module::hooks::SHOWTempl); });
    t.add("FileClose", [this] { hide(); });
    t.add("EditCopy", Menus_Module::LmenuS_mnuSCopy_Click);
    // Other windows fill the clipboard too: asked each time the menu opens.
    t.add("EditPaste", Menus_Module::LmenuS_mnuSPaste_Click,
          [] { return A____A::COPY_SEQ && A____A::COPY_SEQ->Data.size() == 51; });
    t.add("EditWrite", [] { Menus_Module::requestWrite(3); }, [] { return WriteSndSlot::available(); });
    t.add("MidiMidiSetup", Menus_Module::Lmenu_mnuMS_Click, [] { return MidiIOSlot::available(); });
    t.add("MidiTransmitUserDrumSequenceData", Menus_Module::Lmenu_mnuTUDD_Click,
          [] { return M_TRNSlot::available(); });
    t.add("MidiReceiveUserData", Menus_Module::Lmenu_mnuRUD_Click, [] { return M_RECSlot::available(); });
    t.add("ResetAllSteps", Menus_Module::LmenuS_mnuDrstA_Click);
    // Lane k's reset item passes k: 0 is Kick and 3 is Perc.
    const char* const lanes[4] = {"ResetKick", "ResetSnare", "ResetHats", "ResetPerc"};
    for (int lane = 0; lane < 4; ++lane)
        t.add(lanes[lane], [lane] { Menus_Module::LmenuS_mnuDrst_Click(lane); });
}
