// The filter sequencer against the simulated unit over JACK: its preset is
// shown without a word back, edits land in its edit buffer, and its drum
// machine's clock moves the play marker.
#include "SeqFltFixture.h"

#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/UnitLink.h"
#include "support/SimUnit.h"

#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <chrono>

using namespace std::chrono_literals;

class SeqFltSimUnit : public SeqFltFixture {
protected:
    void TearDown() override
    {
        Midi_Module::setSendBackend({});
        SeqFltFixture::TearDown();
    }

    // The editor's sends (SysEx and controllers) go to the unit through the peer.
    void connect(JackPeer& peer)
    {
        Midi_Module::setSendBackend({[&peer](bool, const QByteArray& m) { peer.send(m); },
                                     [&peer](bool, int s, int d1, int d2) {
                                         QByteArray b;
                                         b += char(s);
                                         b += char(d1);
                                         b += char(d2);
                                         peer.send(b);
                                     }});
    }

    // Waits until the unit's edit buffer holds these step values.
    static bool unitSteps(const SimUnit& unit, const std::vector<std::pair<int, int>>& want)
    {
        for (int i = 0; i < 100; ++i) {
            const QByteArray v = unit.editPresetValues();
            bool all = v.size() == 64;
            for (const auto& [s, value] : want)
                all = all && uchar(v[32 + s]) == value;
            if (all)
                return true;
            unit.waitReceived(unit.received().size() + 1, 50ms);
        }
        return false;
    }

    static QByteArray presetWithSteps(const std::vector<int>& steps)
    {
        QByteArray v(64, '\0');
        for (int s = 0; s < 32 && s < int(steps.size()); ++s)
            v[32 + s] = char(steps[size_t(s)]);
        return TARQ_Code_Module::PackTarq(v);
    }
};

TEST_F(SeqFltSimUnit, PresetDumpShowsTheStepsAndEditsReachTheUnit)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer peer(JackEnv::uniqueName("VxSeqFlt"));
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(UnitLink::settle(peer));
    connect(peer);

    std::vector<int> steps;
    for (int s = 0; s < 32; ++s)
        steps.push_back((s * 11) % 100 + (s % 4 == 0 ? 128 : 0));
    unit.setEditPreset(presetWithSteps(steps));
    peer.clear();
    unit.clearTraffic();
    // Ask for the edit buffer and show what comes back.
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    QByteArray dump;
    for (int i = 0; i < 50 && dump.isEmpty(); ++i) {
        for (const QByteArray& m : peer.received())
            if (Sysex::byteAt(m, 6) == 0x0B)
                dump = m;
        peer.waitReceived(peer.received().size() + 1, 100ms);
    }
    ASSERT_FALSE(dump.isEmpty());
    unit.clearTraffic();
    TARQ_MIDI_Module::MidiExclRec(dump);
    SeqFlt* f = SeqFlt::existing();
    ASSERT_NE(f, nullptr);
    for (int s = 0; s < 32; ++s) {
        EXPECT_EQ(f->sfc->Value[size_t(s)], StepRules::level(steps[size_t(s)])) << s;
        EXPECT_EQ(f->Gen[size_t(s)]->backdrop(), SeqFltPictures::led(s % 4 == 0 ? 1 : 0)) << s;
    }
    EXPECT_TRUE(unit.waitQuiet(200ms));
    EXPECT_TRUE(unit.received().empty()) << "showing a dump sends nothing";

    // A draw gesture over steps 1, 2 and 4.
    f->sfc->setMode(1);
    down(f->sfc, {colX(1), levelY(10)});
    drag(f->sfc, {colX(1), levelY(10)});
    drag(f->sfc, {colX(2), levelY(20)});
    drag(f->sfc, {colX(4), levelY(40)});
    up(f->sfc, {colX(4), levelY(40)});
    EXPECT_TRUE(unitSteps(unit, {{1, 10}, {2, 20}, {4, 168}}));

    // A function over all 32 steps.
    Seq_Fun_Module::ApplySeqFun("Invert");
    std::vector<std::pair<int, int>> inverted;
    for (int s = 0; s < 32; ++s)
        inverted.emplace_back(s, step(s));
    EXPECT_TRUE(unitSteps(unit, inverted));
    EXPECT_EQ(step(1), 89);
    EXPECT_EQ(step(4), 128 + 59);
}

TEST_F(SeqFltSimUnit, TheUnitsClockMovesTheMarker)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer peer(JackEnv::uniqueName("VxSeqFltClock"));
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(UnitLink::settle(peer));
    connect(peer);
    SeqFlt* f = window();
    f->showWithin();
    peer.clear();

    // The editor starts the unit's drum machine; its start and clocks come back.
    Midi_Module::Seq_Start_Stop(1);
    ASSERT_TRUE(peer.waitReceived(20, 5s));
    Midi_Module::Seq_Start_Stop(0);
    ASSERT_TRUE(unit.waitQuiet(300ms));
    const std::vector<QByteArray> in = peer.received();
    int clocks = 0;
    bool started = false, stopped = false;
    for (const QByteArray& m : in) {
        Midi_Module::SysexFilter(m);
        const auto b = uchar(m.front());
        started = started || b == 0xFA;
        stopped = stopped || b == 0xFC;
        clocks += b == 0xF8;
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(stopped);
    ASSERT_GE(clocks, 19);
    EXPECT_EQ(f->Runner1->markerX(), StepRules::fSngPos(((clocks - 1) % 192) / 6));
    EXPECT_TRUE(f->Runner1->isHidden()) << "a stop hides the strip";
}
