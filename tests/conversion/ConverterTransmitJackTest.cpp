// The converted bank written to the simulated unit over JACK through the
// transmit window in its 100-slot mode.
#include "ConverterWindowFixture.h"

#include "bank/ui/M_TRN.h"
#include "midi/Midi_OSX_Module.h"
#include "platform/MidiClientMBS.h"
#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/LeftOpen.h"
#include "support/SimUnit.h"

#include <QFile>
#include <QPushButton>
#include <QThread>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

TEST_F(ConverterWindow, TransmissionOverJackWritesSlotsZeroToNinetyNineOfBothBanks)
{
    // The test is skipped without JACK. The name tag gives this run's MIDI client a name of its
    // own.
    VX_REQUIRE_JACK();
    MidiClientMBS::setNameTag(JackEnv::uniqueName("-c"));
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    std::vector<QByteArray> untouchedP, untouchedD;
    // Slots 100-199 of both banks are read before sending so the end of the test can show they
    // were not touched.
    for (int s = 100; s < 200; ++s) {
        untouchedP.push_back(unit.preset(s));
        untouchedD.push_back(unit.drum(s));
    }
    QFile f(App::Pref_Path + "glsvx2m.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The settings file names the unit's output and input ports for Initialize_Midi_OSX; the other
    // lines are written as given.
    f.write("5\n5\n5\n" + unit.outputPortName().toLatin1() + "\n\n" + unit.inputPortName().toLatin1()
            + "\noff\non\noff\n");
    f.close();
    Midi_OSX_Module::Initialize_Midi_OSX();
    const auto pump = EventPump::until;
    // Up to 50 tries each send a universal identity request and pump events for up to 200 ms,
    // until the unit has received something. Another 300 ms follows before the traffic is cleared.
    for (int i = 0; i < 50 && unit.received().empty(); ++i) {
        Midi_Module::Send_sysex(false, QByteArray::fromHex("F07E7F0601F7"));
        pump([&] { return !unit.received().empty(); }, 200ms);
    }
    pump([] { return false; }, 300ms);
    unit.clearTraffic();

    fill(100, 100);
    // Every one of the 200 bank slots starts from a new empty record.
    for (int s = 0; s < 200; ++s) {
        A____A::TARQ_PRG[size_t(s)] = std::make_shared<VexoraTar_Prog>();
        A____A::TARQ_SEQ[size_t(s)] = std::make_shared<VexoraTar_Seq>();
    }
    // With the transmit fake out of its slot, the converter opens the real M_TRN window created
    // here.
    M_TRNSlot::clear(&transmit);
    LeftOpen windows; // goes before the unit
    auto* t = windows.add(new M_TRN); // the transmit window the converter opens
    QPointer<QWidget> tw = t;
    w->PushButton8_Action();
    ASSERT_TRUE(t->isVisible());
    t->StartCom->click();
    // The wait lasts up to 120 s, until the window hides or is deleted (the QPointer goes null).
    EXPECT_TRUE(pump([&] { return !tw || !tw->isVisible(); }, 120s));

    for (int s = 0; s < 100; ++s) {
        EXPECT_EQ(unit.preset(s), V2V3Module::TARQ_PRGV3[size_t(s)]->Data) << s;
        EXPECT_EQ(unit.drum(s), A____A::TARQ_SEQV3[size_t(s)]->Data) << s;
    }
    for (int s = 100; s < 200; ++s) {
        EXPECT_EQ(unit.preset(s), untouchedP[size_t(s - 100)]) << s;
        EXPECT_EQ(unit.drum(s), untouchedD[size_t(s - 100)]) << s;
    }
    int stores = 0, acks = 0;
    for (const auto& tr : unit.traffic()) {
        // Byte 6 holds the type. A store (2 or 3) is allowed only when the acknowledges (11h) so
        // far equal the stores so far. The 200 stores are 100 presets plus 100 drum beats.
        const int type = tr.bytes.size() > 6 ? uchar(tr.bytes[6]) : 0;
        if (!tr.fromUnit && (type == 2 || type == 3)) {
            EXPECT_EQ(stores, acks) << "each store after the acknowledge of the one before";
            ++stores;
        } else if (tr.fromUnit && type == 0x11) {
            ++acks;
        }
    }
    EXPECT_EQ(stores, 200);
    Midi_OSX_Module::KillMidi_OSX();
    MidiClientMBS::setNameTag({});
}
