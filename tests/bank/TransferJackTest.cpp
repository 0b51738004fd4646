// Bank transfers and the OS update against the simulated unit over JACK, on
// the editor's own ports and real timers.
#include "TransferFixture.h"

#include "app/App.h"
#include "bank/ui/M_REC.h"
#include "bank/ui/M_TRN.h"
#include "bank/ui/M_UP.h"
#include "midi/Midi_OSX_Module.h"
#include "platform/MidiClientMBS.h"
#include "protocol/LMain_Module.h"
#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/LeftOpen.h"
#include "support/SimUnit.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

class TransferOverJack : public ::testing::Test {
protected:
    void SetUp() override
    {
        VX_REQUIRE_JACK();
        fillMirror();
        App::Pref_Path = prefs.path() + "/";
        tag = JackEnv::uniqueName("-x");
        MidiClientMBS::setNameTag(tag);
        unit = std::make_unique<SimUnit>();
        ASSERT_TRUE(unit->ok());
        QFile f(App::Pref_Path + "glsvx2m.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("5\n5\n5\n" + unit->outputPortName().toLatin1() + "\n\n" + unit->inputPortName().toLatin1()
                + "\noff\non\noff\n");
        f.close();
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_TRUE(settle());
    }
    void TearDown() override
    {
        windows.clear();
        Midi_OSX_Module::KillMidi_OSX();
        MidiClientMBS::setNameTag({});
        unit.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App::Pref_Path.clear();
        A____A::resetAll();
    }

    static bool pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 60s)
    {
        return EventPump::until(pred, timeout);
    }
    // A fresh connection may miss its first messages: ask for the identity
    // until the unit has heard one.
    bool settle()
    {
        for (int i = 0; i < 50; ++i) {
            Midi_Module::Send_sysex(false, QByteArray::fromHex("F07E7F0601F7"));
            if (pumpUntil([&] { return !unit->received().empty(); }, 200ms))
                break;
        }
        pumpUntil([] { return false; }, 200ms);
        unit->clearTraffic();
        return unit->waitQuiet(100ms);
    }
    static bool closed(const QPointer<QWidget>& w) { return !w || !w->isVisible(); }

    QTemporaryDir prefs;
    QString tag;
    std::unique_ptr<SimUnit> unit;
    LeftOpen windows;
};

} // namespace

TEST_F(TransferOverJack, ReceiveFillsTheBankWithTheUnitsAndADroppedAnswerIsRetried)
{
    for (int s = 0; s < 200; ++s) {
        unit->setPreset(s, presetData(3000 + s));
        unit->setDrum(s, drumData(3000 + s));
    }
    A____A::TimeIntRP = 0;
    A____A::Receive_TYPE = 1;
    auto* raw = windows.add(new M_REC);
    QPointer<QWidget> w = raw;
    raw->ShowModal();
    raw->StartCom->click();
    // One answer goes missing half-way; after the stop, Retry.
    ASSERT_TRUE(pumpUntil([&] { return A____A::Rec_PST >= 100; }));
    unit->dropNextAnswers(1);
    ASSERT_TRUE(pumpUntil([&] { return closed(w) || raw->StartCom->text() == "Retry"; }, 30s));
    ASSERT_FALSE(closed(w));
    EXPECT_TRUE(raw->Stat->text().startsWith("No answer for Preset "));
    raw->StartCom->click();
    ASSERT_TRUE(pumpUntil([&] { return closed(w); }, 120s));
    for (int s = 0; s < 200; ++s) {
        EXPECT_EQ(A____A::TARQ_PRG[s]->Data, presetData(3000 + s)) << s;
        EXPECT_EQ(A____A::TARQ_SEQ[s]->Data, drumData(3000 + s)) << s;
    }
    EXPECT_FALSE(A____A::Receive_ON);
}

TEST_F(TransferOverJack, TransmitInConverterModeWritesSlotsZeroToNinetyNineStoreAfterAcknowledge)
{
    A____A::Receive_TYPE = 7;
    auto* raw = windows.add(new M_TRN);
    QPointer<QWidget> w = raw;
    raw->setV3A(true);
    raw->ShowModal();
    raw->StartCom->click();
    ASSERT_TRUE(pumpUntil([&] { return closed(w); }, 120s));
    for (int s = 0; s < 100; ++s) {
        EXPECT_EQ(unit->preset(s), presetData(s)) << s;
        EXPECT_EQ(unit->drum(s), drumData(s)) << s;
    }
    EXPECT_NE(unit->preset(100), presetData(100)) << "converter mode writes slots 0-99 only";
    EXPECT_EQ(A____A::Cur_PST, 99);
    EXPECT_EQ(A____A::Cur_SEQ, 99);
    // Stores alternate with acknowledges: each store went after the one before was answered.
    int stores = 0, acks = 0;
    for (const auto& t : unit->traffic()) {
        const int type = Sysex::byteAt(t.bytes, 6);
        if (!t.fromUnit && (type == 2 || type == 3)) {
            EXPECT_EQ(stores, acks);
            ++stores;
        } else if (t.fromUnit && type == 0x11) {
            ++acks;
        }
    }
    EXPECT_EQ(stores, 200);
}

// After a transmit the program's bank is the unit's, slot by slot, whether
// the unit keeps its edit buffer on a store or plays each slot it stores; and
// the main window shows what the unit plays: the last preset written.
TEST_F(TransferOverJack, AfterATransmitTheBankEqualsTheUnitsSlotBySlot)
{
    const struct {
        const char* what;
        bool keepEdit;
        int type;
        bool v3a;
        int lastPreset;
    } cases[] = {
        {"user presets, a unit that keeps its edit buffer", true, 1, false, 199},
        {"converter, a unit that plays what it stores", false, 7, true, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 0; s < 200; ++s) {
            A____A::TARQ_PRG[s]->Data = presetData(s);
            A____A::TARQ_PRG[s]->Name = "Preset " + QByteArray::number(s);
            A____A::TARQ_SEQ[s]->Data = drumData(s);
            unit->setPreset(s, presetData(1000 + s));
            unit->setDrum(s, drumData(1000 + s));
        }
        unit->setKeepEditOnStore(c.keepEdit);
        // Preset 002 picked in the bank list: the unit plays it, and the
        // program's slot follows the unit's.
        LMain_Module::MainSelectPST(2);
        ASSERT_TRUE(pumpUntil([&] { return A____A::TARQ_PED->Data == presetData(1002); }, 10s));
        ASSERT_TRUE(unit->waitSettled());

        A____A::Receive_TYPE = c.type;
        auto* raw = windows.add(new M_TRN);
        QPointer<QWidget> w = raw;
        raw->setV3A(c.v3a);
        raw->ShowModal();
        raw->StartCom->click();
        ASSERT_TRUE(pumpUntil([&] { return closed(w); }, 120s));
        ASSERT_TRUE(unit->waitSettled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The slots sent hold the same on both sides; the rest are as they were.
        const int last = c.lastPreset;
        for (int s = 0; s < 200; ++s) {
            EXPECT_EQ(A____A::TARQ_PRG[s]->Data, s <= last ? unit->preset(s) : presetData(s)) << s;
            EXPECT_EQ(A____A::TARQ_SEQ[s]->Data, drumData(s)) << s;
        }
        EXPECT_EQ(unit->preset(last), presetData(last));
        EXPECT_EQ(A____A::TARQ_PRG[last]->Name, "Preset " + QByteArray::number(last));
        EXPECT_EQ(A____A::Cur_PST, last);
        EXPECT_EQ(unit->editPreset(), unit->preset(last)) << "the unit plays the slot shown";
        EXPECT_EQ(A____A::TARQ_PED->Data, unit->preset(last));
        EXPECT_EQ(A____A::TARQ_PED->Name, "Preset " + QByteArray::number(last));
    }
}

TEST_F(TransferOverJack, ShortUpdateFileArrivesWholeAndPaced)
{
    QByteArray file = QByteArray::fromHex("F0000137030116");
    for (int i = 0; i < 6000; ++i)
        file += char(i % 128);
    file += char(0xF7);
    A____A::SYSEXSTR = file;
    A____A::Update_ON = 1;
    auto* raw = windows.add(new M_UP);
    QPointer<QWidget> w = raw;
    raw->ShowModal();
    const auto start = std::chrono::steady_clock::now();
    raw->StartCom->click();
    ASSERT_TRUE(pumpUntil([&] { return !unit->received().empty(); }, 20s));
    EXPECT_EQ(unit->received().front(), file);
    // Never ahead of the pacing bound: what has arrived by any moment is at
    // most 4 KB plus what the wire carries from the start.
    long total = 0;
    for (const auto& s : unit->slices()) {
        total += s.size;
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(s.at - start).count();
        EXPECT_LE(total, 4096 + us / 320 + 256);
    }
    EXPECT_EQ(total, file.size());
    raw->close();
    EXPECT_TRUE(closed(w));
}
