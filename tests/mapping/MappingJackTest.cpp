// Pads on a controller over the JACK server: a peer plays notes into the
// editor's controller port and the simulated unit hears the auditions.
#include "MappingFixture.h"

#include "mapping/ui/DrumMapWin.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_OSX_Module.h"
#include "platform/MidiClientMBS.h"
#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/SimUnit.h"

#include <QApplication>
#include <QTableWidget>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// Pumps events until pred holds or the timeout passes; the timeout is 20 seconds unless one is
// given.
bool pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    return EventPump::until(pred, timeout);
}

class Pads : public MappingFixture {
protected:
    void SetUp() override
    {
        MappingFixture::SetUp();
        VX_REQUIRE_JACK();
        Midi_Module::setSendBackend({}); // the real ports, not the recorder
        MidiClientMBS::setNameTag(JackEnv::uniqueName("-m"));
        unit = std::make_unique<SimUnit>();
        pads = std::make_unique<JackPeer>("VxPads");
        ASSERT_TRUE(unit->ok());
        ASSERT_TRUE(pads->openVirtual());
        // The ini in the temporary preferences folder names the unit's output, the pads' output
        // and the unit's input among its lines. After Initialize_Midi_OSX, the keyboard and output
        // port numbers are checked to be non-negative.
        QFile f(App::Pref_Path + "glsvx2m.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("5\n5\n5\n" + unit->outputPortName().toLatin1() + "\n" + pads->outputPortName().toLatin1() + "\n"
                + unit->inputPortName().toLatin1() + "\noff\non\noff\n");
        f.close();
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_GE(Midi_Module::MIDI_KBD_NUMBER, 0);
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        // A fresh connection carries data from a later cycle on: a control
        // change goes through unchanged once the road is open.
        bool linked = false;
        // Each probe ends in its own byte n, so a late copy of an earlier probe cannot pass for
        // the current one. There are up to 60 tries of 300 ms each.
        for (int n = 0; n < 60 && !linked; ++n) {
            pads->send(QByteArray::fromHex("B07F") + char(n));
            linked = pumpUntil([&] { return heard(QByteArray::fromHex("B07F") + char(n)); },
                               std::chrono::milliseconds(300));
        }
        ASSERT_TRUE(linked);
        // A short wait lets straggling probes arrive before the traffic is cleared, so each test
        // sees only its own messages.
        pumpUntil([] { return false; }, std::chrono::milliseconds(200));
        unit->clearTraffic();
    }
    void TearDown() override
    {
        // The window and the MIDI client go before the peers they are connected to.
        delete DrumMapWin::existing();
        Midi_OSX_Module::KillMidi_OSX();
        MidiClientMBS::setNameTag({});
        pads.reset();
        unit.reset();
        MappingFixture::TearDown();
    }
    bool heard(const QByteArray& m) const
    {
        const auto got = unit->received();
        return std::find(got.begin(), got.end(), m) != got.end();
    }

    std::unique_ptr<SimUnit> unit;
    std::unique_ptr<JackPeer> pads;
};

} // namespace

TEST_F(Pads, APadPlaysItsDrumSoundOnTheUnit)
{
    // Note 60 at full velocity, which the default map gives sound 36, reaches the unit as exactly
    // one audition and no note.
    pads->send(QByteArray::fromHex("903C7F"));
    const QByteArray audition = QByteArray::fromHex("F000013703010101070003F7");
    ASSERT_TRUE(pumpUntil([&] { return heard(audition); }));
    EXPECT_EQ(hexAll(unit->received()), hexAll({audition}));
}

TEST_F(Pads, WithTheKitWindowActiveASoftPadSelectsItsRowAndSendsNothing)
{
    DrumMapWin* w = DrumMapWin::instance();
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(Key_Piano_Module::LearnNote);

    // Velocity 3 is a soft hit; with the kit window active and LearnNote on, it only selects row
    // 60.
    pads->send(QByteArray::fromHex("903C03"));
    ASSERT_TRUE(pumpUntil([&] { return w->SamList->currentRow() == 60; }));
    pads->send(QByteArray::fromHex("90287F")); // 36..45: on to the unit unchanged
    const QByteArray note40 = QByteArray::fromHex("90287F");
    ASSERT_TRUE(pumpUntil([&] { return heard(note40); }));
    // The unit heard note 40 alone, so the soft pad sent nothing.
    EXPECT_EQ(hexAll(unit->received()), hexAll({note40}));
    EXPECT_EQ(w->SamList->currentRow(), 60);
}
