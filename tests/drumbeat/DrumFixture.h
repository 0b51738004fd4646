/*
 * Builds a fresh drum beat window for each test. It first resets the shared A____A state, the MIDI
 * bar flags, the knob columns, labels and pictures, then fills a bank of 200 zeroed beats with
 * numbered names. Pop-up menus go to a handler that records their items in popped and returns
 * popAnswer, so a test picks the entry before the click that opens the menu. The SendRecorder
 * captures every outgoing message, and changes() reduces them to parameter and value pairs. The
 * mouse helpers deliver events straight to a widget at a local point.
 */
#pragma once

// The drum beat window as the program builds it, over the naming tables, the
// drawn pictures and a filled bank mirror, with every send recorded and the
// pop-up menus scripted.

#include "support/SendRecorder.h"

#include "app/App.h"
#include "app/ShellPrompts.h"
#include "app/ui/Pictures.h"
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqGeometry.h"
#include "drumbeat/ui/LSeq.h"
#include "drumbeat/ui/TransWin.h"
#include "editor/KeyState.h"
#include "protocol/CaptureExpiry.h"
#include "editor/L_Menu_ModuleState.h"
#include "editor/ui/CapLabel.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_ModuleState.h"
#include "panels/ParameterModuleState.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "protocol/GonotGuard.h"
#include "protocol/TARQ_Code_Module.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

class DrumFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resets the shared globals first; everything below overrides the reset values.
        A____A::resetAll();
        // Tests build their expected frames from this six-byte header.
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        Midi_Module::BarPosEN = true;
        // As the application's Open leaves them, before any window exists.
        Midi_Module::BarPosONDm = true;
        Midi_Module::BarPosOND = false;
        Midi_Module::SongPos = 0;
        App::Quitting = false;
        Tarq_Functions_2::KeyDis = false;
        Midi_Module::BSngPos.fill(0);
        L_Menu_Module::ParLedSeqOn = 0;
        // Knob columns are 68 px apart starting from 9, so k = 0 gives 9 and k = 10 gives 689.
        for (int k = 0; k <= 10; ++k)
            ParameterModule::Kn_Col[size_t(k)] = 68 * k + 9;
        Tarq_Functions_3::Fill_Labels_3();
        // Pictures load once per process and are reused by later tests.
        if (A____A::KNOBimg[0].isNull())
            Pictures::LoadKnob();
        if (A____A::iLedG[0].isNull())
            Pictures::LoadLeds();
        // A full bank of 200 zeroed beats named "Beat 0" to "Beat 199".
        for (int s = 0; s < 200; ++s) {
            auto d = std::make_shared<VexoraTar_Seq>();
            d->Data = TARQ_Code_Module::PackTarq(QByteArray(44, '\0'));
            d->Name = "Beat " + QByteArray::number(s);
            A____A::TARQ_SEQ[s] = d;
        }
        A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
        A____A::COPY_SEQ = std::make_shared<VexoraTar_Seq>();
        // The two position arguments are ignored.
        Shell::setPopMenuHandler([this](const QList<QByteArray>& items, int, int) {
            popped.push_back(items);
            return popAnswer;
        });
        // The old window is discarded first, so each test gets a newly built one.
        LSeq::discard();
        LSeq::registerView();
        w = LSeq::instance();
        // Drops whatever building the window sent.
        sent.clear();
    }

    void TearDown() override
    {
        TransWin::discard();
        CaptureExpiry::clearAll();
        LSeq::discard();
        LSeqSlot::setFactory({});
        Shell::setPopMenuHandler({});
    }

    // A whole drum beat shown as a received one.
    static void show(const QByteArray& record) { LDrum_Seq::DISPLAY_SEQ(record); }

    static void mouse(QWidget* c, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        // The event's button is always the left one; only the held buttons vary, with none held on
        // release.
        QMouseEvent e(type, QPointF(at), c->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
    static void press(QWidget* c, QPoint at) { mouse(c, QEvent::MouseButtonPress, at, Qt::LeftButton); }
    static void drag(QWidget* c, QPoint at) { mouse(c, QEvent::MouseMove, at, Qt::LeftButton); }
    static void release(QWidget* c, QPoint at) { mouse(c, QEvent::MouseButtonRelease, at, Qt::NoButton); }

    // The drum-beat parameter changes sent, as (parameter, value) pairs.
    std::vector<std::pair<int, int>> changes() const
    {
        std::vector<std::pair<int, int>> out;
        for (const QByteArray& m : sent.messages())
            if (m.size() == 12 && uchar(m[7]) == 1)
                out.emplace_back(uchar(m[8]), uchar(m[9]) + 16 * uchar(m[10]));
        return out;
    }

    SendRecorder sent;
    LSeq* w = nullptr;
    std::vector<QList<QByteArray>> popped;
    int popAnswer = -1;
};
