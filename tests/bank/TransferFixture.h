#pragma once

// Bank transfers on the fake clock: a filled bank mirror, the sends recorded,
// a main-window fake, and helpers that play the unit's side by handing its
// answers to the receive dispatcher.

#include "support/NullViews.h"
#include "app/FakeTickClock.h"
#include "support/SendRecorder.h"

#include "app/Shell.h"
#include "editor/LMainView.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

struct SensingFake : NullLMainView {
    int sensingOff = 0;
    void ParameterSensing(bool on) override { sensingOff += on ? 0 : 1; }
};

inline QByteArray presetData(int seed)
{
    QByteArray v(64, '\0');
    for (int i = 0; i < 64; ++i)
        v[i] = char((seed * 7 + i * 3) % 100);
    return TARQ_Code_Module::PackTarq(v);
}

inline QByteArray drumData(int seed)
{
    QByteArray v(44, '\0');
    for (int i = 0; i < 44; ++i)
        v[i] = char((seed * 5 + i) % 100);
    return TARQ_Code_Module::PackTarq(v);
}

inline QByteArray ackMessage()
{
    return QByteArray::fromHex("F0000137030111F7");
}

// A clean shared state over a bank mirror that differs in every slot.
inline void fillMirror()
{
    A____A::resetAll();
    A____A::QHEAD = QByteArray::fromHex("F00001370301");
    A____A::MacX = true;
    Midi_Module::BarPosEN = true;
    CaptureExpiry::clearAll();
    for (int s = 0; s < 200; ++s) {
        auto p = std::make_shared<VexoraTar_Prog>();
        p->Data = presetData(s);
        p->Name = "Preset " + QByteArray::number(s);
        A____A::TARQ_PRG[s] = p;
        auto d = std::make_shared<VexoraTar_Seq>();
        d->Data = drumData(s);
        d->Name = "Drum " + QByteArray::number(s);
        A____A::TARQ_SEQ[s] = d;
    }
    A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
    A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
}

class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillMirror();
        LMainSlot::set(&main);
        Shell::setMsgBoxHandler([this](const QString& t) { boxes.push_back(t); });
    }
    void TearDown() override
    {
        Shell::setMsgBoxHandler({});
        LMainSlot::clear(&main);
        reap();
        CaptureExpiry::clearAll();
        A____A::resetAll();
        Midi_Module::BarPosEN = true;
    }

    // Windows closed go at the next turn of the event loop.
    static void reap() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Store messages sent since `from`: (preset?, slot, data), the slot taken
    // from the select message before each.
    struct Store {
        bool preset;
        int slot;
        QByteArray data;
        bool operator==(const Store&) const = default;
    };
    std::vector<Store> stores(size_t from = 0) const
    {
        std::vector<Store> out;
        int slot = -1;
        const auto all = sent.messages();
        for (size_t i = from; i < all.size(); ++i) {
            const QByteArray& m = all[i];
            const int t = Sysex::byteAt(m, 6);
            if ((t == 0x08 || t == 0x09) && m.size() == 10)
                slot = Sysex::byteAt(m, 7) + 16 * Sysex::byteAt(m, 8);
            else if (t == 0x02 || t == 0x03)
                out.push_back({t == 0x02, slot, m.mid(7, m.size() - 8)});
        }
        return out;
    }

    FakeTickClock clock;
    SendRecorder sent;
    SensingFake main;
    std::vector<QString> boxes;
};
