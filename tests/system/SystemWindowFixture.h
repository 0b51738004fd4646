#pragma once

// The system-settings, expression-pedal and hidden-parameter windows over a
// fresh main window, made on first use as at start-up.

#include "editor/EditorFixture.h"

#include "app/Pref_Module.h"
#include "editor/Menus_Module.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/LMain_Module.h"
#include "system/ui/ExPed.h"
#include "system/ui/LHide.h"
#include "system/ui/SystemUi.h"
#include "system/ui/SystemW.h"

#include <QKeyEvent>

class SystemWindowFixture : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        Pref_Module::Pref_Control[0] = 1;
        SystemUi::registerHooks();
        Menus_Module::hooks::mainWindowPos = [this] { return w->geometry().topLeft(); };
    }

    void TearDown() override
    {
        Menus_Module::hooks::mainWindowPos = nullptr;
        EditorFixture::TearDown();
    }

    static void activate(QWidget* win)
    {
        QEvent off(QEvent::WindowDeactivate);
        QApplication::sendEvent(win, &off);
        QEvent on(QEvent::WindowActivate);
        QApplication::sendEvent(win, &on);
    }

    // The window made by a command, or nullptr.
    static SystemW* systemW() { return dynamic_cast<SystemW*>(SystemWSlot::peek()); }
    static ExPed* exPed() { return dynamic_cast<ExPed*>(ExPedSlot::peek()); }
    static LHide* lHide() { return dynamic_cast<LHide*>(LHideSlot::peek()); }

    // Closes a window by its close box and lets the deferred delete run.
    static void closeBox(QWidget* win)
    {
        win->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    int requests() const
    {
        int n = 0;
        for (const QByteArray& m : sent.messages())
            n += m == bytes("F000013703010EF7");
        return n;
    }
};
