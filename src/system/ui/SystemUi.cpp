/*
 * Gives each of the three window slots a factory that builds its window under the main window. It
 * then points the main window's hooks at the menu handlers and refreshes the openers of a main
 * window that already exists.
 */
#include "system/ui/SystemUi.h"

#include "editor/Menus_Module.h"
#include "editor/ui/LMain.h"
#include "system/ui/ExPed.h"
#include "system/ui/LHide.h"
#include "system/ui/SystemW.h"

namespace SystemUi {

void registerHooks()
{
    // A closed window is gone; the next use makes a new one.
    SystemWSlot::setFactory([] { return static_cast<SystemWView*>(new SystemW(LMain::instance())); });
    ExPedSlot::setFactory([] {
        auto* w = new ExPed(LMain::instance());
        return static_cast<ExPedView*>(w);
    });
    LHideSlot::setFactory([] { return static_cast<LHideView*>(new LHide(LMain::instance())); });
    // Each hook of the main window gets its window's menu handler.
    LMain::Hooks& h = LMain::hooks();
    h.SystemW = Menus_Module::Lmenu_mnuSystem;
    h.ExPed = Menus_Module::Lmenu_mnuEXPPED;
    h.LHide = Menus_Module::Lmenu_mnuLHIDE;
    if (LMain* m = LMain::existing())
        m->updateOpeners();
}

} // namespace SystemUi
