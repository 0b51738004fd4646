// The effect and step template windows against the simulated unit over JACK:
// a chosen effect template, a step function and a chord reach its edit buffer.
#include "TemplFxStepFixture.h"

#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/UnitLink.h"
#include "support/SimUnit.h"

#include <chrono>

using namespace std::chrono_literals;

class TemplFxStepSimUnit : public TemplFxStepFixture {
protected:
    void TearDown() override
    {
        Midi_Module::setSendBackend({});
        TemplFxStepFixture::TearDown();
    }

    // Waits until the unit's edit buffer holds these (parameter, value) pairs.
    static bool unitHolds(const SimUnit& unit, const std::vector<std::pair<int, int>>& want)
    {
        for (int i = 0; i < 100; ++i) {
            const QByteArray v = unit.editPresetValues();
            bool all = v.size() == 64;
            for (const auto& [p, value] : want)
                all = all && uchar(v[p]) == value;
            if (all)
                return true;
            unit.waitReceived(unit.received().size() + 1, 50ms);
        }
        return false;
    }
};

TEST_F(TemplFxStepSimUnit, TemplatesFunctionsAndChordsReachTheUnit)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer peer(JackEnv::uniqueName("VxTemplFxStep"));
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(UnitLink::settle(peer));
    UnitLink::routeSends(peer);

    TempFX* f = openFX();
    store(0, {rec(0, {3, 2, 40, 5, 7, 33, 44, 55, 6, 70, 80}, "Wide")});
    clickRow(f->LbGrid, 0);
    EXPECT_TRUE(unitHolds(unit, {{0, 3}, {2, 40}, {3, 87}, {7, 6}, {10, 70}, {23, 80}}));

    TemplateD* d = openD();
    for (int s = 0; s < 32; ++s)
        A____A::GPVal[size_t(32 + s)] = s + (s == 0 ? 128 : 0);
    clickItem(d->List2, 2); // "Reverse"
    EXPECT_TRUE(unitHolds(unit, {{32, 31 + 128}, {33, 30}, {63, 0}}));
    d->qSv[1]->setValue(3);
    clickItem(d->List1, 1); // "Major" over steps 1..4 from a flagged 31
    EXPECT_TRUE(unitHolds(unit, {{32, 159}, {33, 167}, {34, 173}, {35, 159}}));
    click(d->BevelButton1); // back to the reversed steps
    EXPECT_TRUE(unitHolds(unit, {{32, 31 + 128}, {33, 30}, {34, 29}, {35, 28}}));
}
