/*
 * Each test starts with the global bank state reset and all 200 preset and drum-beat slots holding
 * zeroed packed data and numbered names. It also gets a temporary preference folder, a pop-up
 * handler that logs each menu into popped and answers popAnswer, and a newly built LMain window.
 * The helpers deliver mouse and wheel events with QApplication::sendEvent, so the window has
 * already reacted when they return. TearDown undoes the global hooks, so a test can call TearDown
 * and then SetUp to reset between table cases.
 */
#pragma once

// A fresh main window over a filled bank mirror, the naming tables and the
// drawn pictures, with every send recorded and the pop-up menus scripted.

#include "support/SendRecorder.h"

#include "app/App.h"
#include "app/ShellPrompts.h"
#include "app/ui/Pictures.h"
#include "editor/LMainLayout.h"
#include "editor/L_Menu_ModuleState.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMain.h"
#include "editor/ui/PicCanvas.h"
#include "midi/Midi_ModuleState.h"
#include "panels/KnobPanelState.h"
#include "panels/ParameterModuleState.h"
#include "params/NamingTables.h"
#include "params/ParameterMap.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_Code_Module.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

inline QByteArray bytes(const char* hexText)
{
    return QByteArray::fromHex(hexText);
}

// The parameter-change message of area 0 (preset), 1 (drum beat) or 2 (system).
inline QByteArray change(int area, int par, int value)
{
    // The message is this fixed header, then the area, the parameter, the value as two 4-bit
    // halves with the low half first, and a closing F7; a value of 133 ends 05 08 F7.
    QByteArray m = bytes("F0000137030101");
    m += char(area);
    m += char(par);
    m += char(value % 16);
    m += char(value / 16);
    m += char(0xF7);
    return m;
}

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // its own preference folder.
        ASSERT_TRUE(prefs.isValid());
        App::Pref_Path = prefs.path() + "/";
        // The globals are reset first, so the assignments below hold in every test, whatever an
        // earlier test left behind.
        A____A::resetAll();
        A____A::QHEAD = bytes("F00001370301");
        A____A::MacX = true;
        Midi_Module::BarPosEN = true;
        L_Menu_Module::ParLedSeqOn = 0;
        for (int k = 0; k < int(ParameterModule::Kn_Col.size()); ++k)
            ParameterModule::Kn_Col[size_t(k)] = 68 * k + 9;
        Tarq_Functions_3::Fill_Labels_3();
        Pictures::LoadKnob();
        Pictures::LoadLeds();
        // Each slot gets its own objects: a 64-byte preset and a 44-byte drum beat, both zero
        // before packing.
        for (int s = 0; s < 200; ++s) {
            auto p = std::make_shared<VexoraTar_Prog>();
            p->Data = TARQ_Code_Module::PackTarq(QByteArray(64, '\0'));
            p->Name = "Preset " + QByteArray::number(s);
            A____A::TARQ_PRG[s] = p;
            auto d = std::make_shared<VexoraTar_Seq>();
            d->Data = TARQ_Code_Module::PackTarq(QByteArray(44, '\0'));
            d->Name = "Beat " + QByteArray::number(s);
            A____A::TARQ_SEQ[s] = d;
        }
        // The edit and copy buffers are fresh objects kept apart from the slots, so a test can
        // check by identity that one was left in place.
        A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
        A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
        A____A::COPY_PRG = std::make_shared<VexoraTar_Prog>();
        A____A::COPY_SEQ = std::make_shared<VexoraTar_Seq>();
        resetSwitches();
        Shell::setPopMenuHandler([this](const QList<QByteArray>& items, int, int) {
            popped.push_back(items);
            return popAnswer;
        });
        // Discarding any leftover window and clearing the hooks first makes instance() build a new
        // window with no hooks registered.
        LMain::discard();
        LMain::hooks() = {};
        w = LMain::instance();
    }

    void TearDown() override
    {
        LMain::discard();
        LMain::hooks() = {};
        Shell::setPopMenuHandler({});
        App::Pref_Path.clear();
    }

    static void resetSwitches()
    {
        using namespace Tarq_Functions_3;
        // These switches live in a namespace and outlive the window, so they are zeroed here;
        // otherwise one test's settings would change the values another test sends.
        Sw_FX_On = Sw_Amp_On = Sw_Comp_On = Sw_Dly_On = Sw_Rev_On = Sw_Order = 0;
        mSw_FX_On = mSw_Amp_On = mSw_Comp_On = mSw_Dly_On = mSw_Rev_On = 0;
        Amp_Boost = Comp_Drive = 0;
    }

    // Shows the window as the program does, opening it, and forgets what the
    // opening sent.
    void openWindow()
    {
        // Clearing after processEvents leaves only the messages caused by the test's own actions.
        w->show();
        QApplication::processEvents();
        sent.clear();
    }

    // A press and release on a control, the release wherever (x, y) is.
    static void click(QWidget* c, QPoint at = {3, 3}, std::optional<QPoint> releaseAt = {})
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, c->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(c, &press);
        const QPoint r = releaseAt.value_or(at);
        QMouseEvent release(QEvent::MouseButtonRelease, r, c->mapToGlobal(r), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(c, &release);
    }

    static void press(QWidget* c, QPoint at = {3, 3})
    {
        QMouseEvent e(QEvent::MouseButtonPress, at, c->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }

    // One wheel event; angle y positive turns away from the user (scrolls up).
    static void wheel(QWidget* c, int angleY, int angleX = 0, QPoint at = {5, 5})
    {
        // angleDelta counts eighths of a degree, so 120 is one usual wheel notch; the pixel delta
        // stays empty.
        QWheelEvent e(at, c->mapToGlobal(at), QPoint(), QPoint(angleX, angleY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &e);
    }

    QImage picture(const char* file) const { return QImage(App::resourcePath(QString::fromLatin1(file))); }

    QTemporaryDir prefs;
    SendRecorder sent;
    LMain* w = nullptr;
    std::vector<QList<QByteArray>> popped;
    int popAnswer = -1;
};
