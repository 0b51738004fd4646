// The playlist against the simulated unit over JACK: captures take the unit's
// two edit buffers, a selection puts them back, and a capture whose drum-beat
// answer never comes adds nothing.
#include "PlaylistFixture.h"

#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/UnitLink.h"
#include "support/SimUnit.h"

#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

class PlaylistSimUnit : public PlaylistFixture {
protected:
    void TearDown() override
    {
        Midi_Module::setSendBackend({});
        PlaylistFixture::TearDown();
    }

};

TEST_F(PlaylistSimUnit, CaptureTwiceThenRecall)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer peer(JackEnv::uniqueName("VxPlaylistEditor"));
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(UnitLink::settle(peer));
    peer.clear();
    UnitLink::routeSends(peer);
    Playlist* w = open();

    for (int k = 1; k <= 2; ++k) {
        unit.setEditPreset(packedPreset(10 + k));
        unit.setEditDrum(packedDrum(20 + k));
        w->PushB_Action(0);
        ASSERT_TRUE(UnitLink::deliverUntil(peer, [&] { return w->PyGrid->topLevelItemCount() == k; })) << k;
    }
    const ColStrClass& col = w->PlayCol();
    EXPECT_EQ(col.P[0], presetMsg(11));
    EXPECT_EQ(col.D[0], drumMsg(21));
    EXPECT_EQ(col.P[1], presetMsg(12));
    EXPECT_EQ(col.D[1], drumMsg(22));
    for (int r = 0; r < 2; ++r)
        EXPECT_NE(rowName(w, r).indexOf("   -   : "), -1);

    // Selecting row 1 puts entry 1 back into the unit: 0B then 0D, as stored.
    const size_t heard = unit.received().size();
    w->selectRow(0);
    for (int i = 0; i < 50 && unit.editDrum() != packedDrum(21); ++i)
        unit.waitReceived(unit.received().size() + 1, 100ms);
    EXPECT_EQ(unit.editPreset(), packedPreset(11));
    EXPECT_EQ(unit.editDrum(), packedDrum(21));
    const auto after = unit.received();
    ASSERT_GE(after.size(), heard + 2);
    EXPECT_EQ(hex(after[heard]), hex(presetMsg(11)));
    EXPECT_EQ(hex(after[heard + 1]), hex(drumMsg(21)));
}

TEST_F(PlaylistSimUnit, ADroppedDrumBeatAnswerAddsNothing)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer peer(JackEnv::uniqueName("VxPlaylistEditor"));
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(UnitLink::settle(peer));
    peer.clear();
    UnitLink::routeSends(peer);
    Playlist* w = open();

    unit.dropAnswersTo(0x0C);
    unit.setEditPreset(packedPreset(30));
    w->PushB_Action(0);
    ASSERT_TRUE(UnitLink::deliverUntil(peer, [] { return !A____A::PlayList_P.isEmpty(); }));
    clock.advance(CaptureExpiry::TimeoutMs);
    EXPECT_FALSE(A____A::PlayList_ADD);

    // The unit answers again; a later drum-beat dump makes no entry.
    unit.dropAnswersTo(-1);
    TARQ_MIDI_Module::Dump_Reqest(12, 0);
    ASSERT_TRUE(UnitLink::deliverUntil(peer, [] { return A____A::TARQ_SED && !A____A::TARQ_SED->Data.isEmpty(); }));
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 0);
}

} // namespace
