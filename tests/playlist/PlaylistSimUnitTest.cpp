// The playlist against the simulated unit over JACK, on the editor's own
// ports: captures take the unit's two edit buffers, a selection puts them
// back, and a capture whose drum-beat answer never comes adds nothing.
#include "PlaylistFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

class PlaylistSimUnit : public PlaylistFixture {
protected:
    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }
};

TEST_F(PlaylistSimUnit, CaptureTwiceThenRecall)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());
    Playlist* w = open();

    for (int k = 1; k <= 2; ++k) {
        unit.setEditPreset(packedPreset(10 + k));
        unit.setEditDrum(packedDrum(20 + k));
        w->PushB_Action(0);
        ASSERT_TRUE(pumpUntil([&] { return w->PyGrid->topLevelItemCount() == k; })) << k;
    }
    const ColStrClass& col = w->PlayCol();
    EXPECT_EQ(col.P[0], presetMsg(11));
    EXPECT_EQ(col.D[0], drumMsg(21));
    EXPECT_EQ(col.P[1], presetMsg(12));
    EXPECT_EQ(col.D[1], drumMsg(22));
    for (int r = 0; r < 2; ++r)
        EXPECT_NE(rowName(w, r).indexOf("   -   : "), -1);

    // Selecting row 1 puts entry 1 back into the unit: 0B then 0D, as stored.
    const size_t heard = link.heard().size();
    w->selectRow(0);
    ASSERT_TRUE(pumpUntil([&] { return unit.editDrum() == packedDrum(21); }));
    EXPECT_EQ(unit.editPreset(), packedPreset(11));
    const auto after = link.heard();
    ASSERT_GE(after.size(), heard + 2);
    EXPECT_EQ(hex(after[heard]), hex(presetMsg(11)));
    EXPECT_EQ(hex(after[heard + 1]), hex(drumMsg(21)));
}

TEST_F(PlaylistSimUnit, ADroppedDrumBeatAnswerAddsNothing)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());
    Playlist* w = open();

    unit.dropAnswersTo(0x0C);
    unit.setEditPreset(packedPreset(30));
    w->PushB_Action(0);
    ASSERT_TRUE(pumpUntil([] { return !A____A::PlayList_P.isEmpty(); }));
    clock.advance(CaptureExpiry::TimeoutMs);
    EXPECT_FALSE(A____A::PlayList_ADD);

    // The unit answers again; a later drum-beat dump makes no entry.
    unit.dropAnswersTo(-1);
    unit.setEditDrum(packedDrum(31));
    TARQ_MIDI_Module::Dump_Reqest(12, 0);
    ASSERT_TRUE(pumpUntil([] { return A____A::TARQ_SED && A____A::TARQ_SED->Data == packedDrum(31); }));
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 0);
}

} // namespace
