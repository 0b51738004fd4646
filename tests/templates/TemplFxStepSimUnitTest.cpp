// The effect and step template windows against the simulated unit over JACK,
// on the editor's own ports: a chosen effect template, a step function and a
// chord reach its edit buffer.
#include "TemplFxStepFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include <chrono>

using namespace std::chrono_literals;

class TemplFxStepSimUnit : public TemplFxStepFixture {
protected:
    // Waits until the unit's edit buffer holds these (parameter, value) pairs.
    static bool unitHolds(const SimUnit& unit, const std::vector<std::pair<int, int>>& want)
    {
        return EventPump::until(
            [&] {
                const QByteArray v = unit.editPresetValues();
                bool all = v.size() == 64;
                for (const auto& [p, value] : want)
                    all = all && uchar(v[p]) == value;
                return all;
            },
            30s);
    }
};

TEST_F(TemplFxStepSimUnit, TemplatesFunctionsAndChordsReachTheUnit)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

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
