// The filter sequencer against the simulated unit over JACK, on the editor's
// own ports: its preset is shown without a word back, edits land in its edit
// buffer, and its drum machine's clock moves the play marker.
#include "SeqFltFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

class SeqFltSimUnit : public SeqFltFixture {
protected:
    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }

    // Waits until the unit's edit buffer holds these step values.
    static bool unitSteps(const SimUnit& unit, const std::vector<std::pair<int, int>>& want)
    {
        return pumpUntil([&] {
            const QByteArray v = unit.editPresetValues();
            bool all = v.size() == 64;
            for (const auto& [s, value] : want)
                all = all && uchar(v[32 + s]) == value;
            return all;
        });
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
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    std::vector<int> steps;
    for (int s = 0; s < 32; ++s)
        steps.push_back((s * 11) % 100 + (s % 4 == 0 ? 128 : 0));
    const QByteArray preset = presetWithSteps(steps);
    unit.setEditPreset(preset);
    // Ask for the edit buffer and show what comes back.
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    ASSERT_TRUE(pumpUntil([&] { return A____A::TARQ_PED && A____A::TARQ_PED->Data == preset; }));
    ASSERT_TRUE(link.settled());
    SeqFlt* f = SeqFlt::existing();
    ASSERT_NE(f, nullptr);
    for (int s = 0; s < 32; ++s) {
        EXPECT_EQ(f->sfc->Value[size_t(s)], StepRules::level(steps[size_t(s)])) << s;
        EXPECT_EQ(f->Gen[size_t(s)]->backdrop(), SeqFltPictures::led(s % 4 == 0 ? 1 : 0)) << s;
    }
    // The request, and the drum-beat request every preset edit dump makes.
    std::vector<int> types;
    for (const QByteArray& m : link.heard())
        types.push_back(Sysex::byteAt(m, 6));
    EXPECT_EQ(types, (std::vector<int>{0x0A, 0x0C})) << "showing the steps sends nothing";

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
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());
    SeqFlt* f = window();
    f->showWithin();

    // The editor starts the unit's drum machine; its start and clocks come
    // back through the editor's input.
    const auto fromUnit = [&unit](uchar b) {
        int n = 0;
        for (const SimUnit::Traffic& t : unit.traffic())
            n += t.fromUnit && t.bytes.size() == 1 && uchar(t.bytes[0]) == b;
        return n;
    };
    Midi_Module::Seq_Start_Stop(1);
    ASSERT_TRUE(pumpUntil([&] { return fromUnit(0xF8) >= 19; }));
    Midi_Module::Seq_Start_Stop(0);
    ASSERT_TRUE(pumpUntil([&] { return fromUnit(0xFC) == 1; }));
    ASSERT_TRUE(link.settled());
    EXPECT_EQ(fromUnit(0xFA), 1);
    const int clocks = fromUnit(0xF8);
    EXPECT_EQ(f->Runner1->markerX(), StepRules::fSngPos(((clocks - 1) % 192) / 6));
    EXPECT_TRUE(f->Runner1->isHidden()) << "a stop hides the strip";
}
