// Templates against the simulated unit over JACK, on the editor's own ports:
// the drum-beat add waits for the unit's answer, and a chosen template
// reaches the unit's edit buffer.
#include "TemplWindowFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "app/FakeTickClock.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

class TemplSimUnit : public TemplWindowFixture {
protected:
    // Pumps events until done returns true or 30 seconds pass, so a unit that never answers fails
    // the test instead of hanging it.
    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }

    static bool unitHas(const SimUnit& unit, int par, int value)
    {
        // The uchar cast makes bytes above 127 compare as 128..255 rather than as negative chars.
        return pumpUntil([&] {
            const QByteArray v = unit.editPresetValues();
            return v.size() > par && uchar(v[par]) == value;
        });
    }

    static QByteArray packedBeat(int seed)
    {
        QByteArray values(44, '\0');
        // Seed 7 gives 7, 8, ..., 50. After PackTarq, the test expects the result to fill the 51
        // data bytes of a drum template.
        for (int i = 0; i < 44; ++i)
            values[i] = char((seed + i) % 100);
        return TARQ_Code_Module::PackTarq(values);
    }
};

TEST_F(TemplSimUnit, AddingTheUnitsDrumBeatAddsOneTemplatePerAnswer)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    const QByteArray beat = packedBeat(7);
    unit.setEditDrum(beat);
    w->setCurBName("Beat 7");
    // Two clicks before the answer: two answers come, one template is added.
    Templates_Module::BarMenu(1, 6, -1);
    Templates_Module::BarMenu(1, 6, -1);
    // Both requests are answered, yet the store must end up with one 101-byte record: the 51 beat
    // bytes, then the name padded or cut to 50.
    ASSERT_TRUE(pumpUntil([&] { return link.answers(0x0D) == 2; }));
    ASSERT_TRUE(link.settled());
    ASSERT_EQ(A____A::TEMPPARCol[1], 1);
    const QByteArray& rec = A____A::TEMPPAR[1][0];
    ASSERT_EQ(rec.size(), 101);
    EXPECT_EQ(rec.left(51), beat);
    EXPECT_EQ(rec.mid(51), w->curBName().leftJustified(50, ' ', true));
    EXPECT_FALSE(A____A::AddSeqTpl);
}

TEST_F(TemplSimUnit, ADroppedAnswerAddsNothingLater)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    FakeTickClock clock;
    unit.setFault(SimUnit::Fault::DropAnswers);
    Templates_Module::BarMenu(1, 6, -1);
    // Waiting until the link has heard the request shows it reached the unit before the missing
    // answer is checked.
    ASSERT_TRUE(pumpUntil([&] { return !link.heard().empty(); }));
    ASSERT_TRUE(link.settled());
    EXPECT_EQ(link.answers(0x0D), 0);
    // Once the fake clock has moved 2000 ticks on, the pending add is expected to be off.
    clock.advance(2000);
    EXPECT_FALSE(A____A::AddSeqTpl);
    // The unit answers again; a drum beat chosen now is not added.
    unit.setFault(SimUnit::Fault::None);
    unit.setEditDrum(packedBeat(3));
    TARQ_MIDI_Module::Dump_Reqest(12, 0);
    ASSERT_TRUE(pumpUntil([] { return A____A::TARQ_SED && A____A::TARQ_SED->Data == packedBeat(3); }));
    // The beat arriving on its own must not become a template, so the dropped request left nothing
    // waiting.
    EXPECT_EQ(A____A::TEMPPARCol[1], 0);
}

TEST_F(TemplSimUnit, AChosenTemplateReachesTheUnit)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());
    unit.setEditPreset(TARQ_Code_Module::PackTarq(QByteArray(64, '\0')));

    TempDly* d = openDly();
    store(3, {rec(3, {1, 2, 3, 4, 5}, "A"), rec(3, {40, 105, 30, 5, 7}, "B")});
    clickRow(d->LbGrid, 1);
    // Row 1 holds 40,105,30,5,7. Parameter 22 combines the last two as 7*16+5 = 117, and parameter
    // 20 takes 105 unchanged.
    EXPECT_TRUE(unitHas(unit, 22, 117));
    EXPECT_TRUE(unitHas(unit, 20, 105));

    TempAmp* a = openAmp();
    Tarq_Functions_3::Comp_Drive = 4;
    ASSERT_TRUE(a->runItem("FileLoadAllfromUseerBank"));
    a->runItem("FileLoadAllfromUseerBank");
    // Each load appends the fixture's 200 program slots, so two loads give 400 rows. Row 9 is
    // preset 9, whose value 11 is 9 % 40 = 9.
    EXPECT_EQ(a->LbGrid->rowCount(), 400);
    clickRow(a->LbGrid, 9); // preset 9: amp model 9
    EXPECT_TRUE(unitHas(unit, 11, 9));
    popAnswer = 2; // boost "30"
    click(a->BoostLab());
    // Boost choice 2 becomes the high half of parameter 18 and Comp_Drive 4 the low half, giving
    // 2*16+4 = 36.
    EXPECT_TRUE(unitHas(unit, 18, 36));
}
