// The device input's filter, fed block by block as the back ends deliver.
#include "MidiTestSupport.h"

#include "support/SendRecorder.h"

namespace {

using Blocks = std::vector<QByteArray>;

// Feeds each block to SysexFilter on its own, as a back end delivers it, and shows the dispatched
// messages as hex so failures are readable.
class SysexFilter : public MidiTest {
protected:
    void feed(const Blocks& blocks)
    {
        for (const auto& b : blocks)
            Midi_Module::SysexFilter(b);
    }
    std::vector<std::string> got() const
    {
        std::vector<std::string> out;
        for (const auto& m : dispatched)
            out.push_back(hex(m));
        return out;
    }
};

} // namespace

TEST_F(SysexFilter, JoinsAndDispatches)
{
    // The cases expect a block starting with F0 to open a message and drop any partial one, a
    // message to end only when a block ends with F7, and clock, start, stop, channel and other
    // status blocks to leave the open message untouched.
    const QByteArray whole = bytes("F000013703010F0102F7");
    const struct {
        const char* what;
        Blocks blocks;
        std::vector<QByteArray> expected;
    } cases[] = {
        {"one block", {whole}, {whole}},
        {"three pieces", {bytes("F0000137"), bytes("03010F"), bytes("0102F7")}, {whole}},
        {"last piece is a bare F7", {bytes("F000013703010F0102"), bytes("F7")}, {whole}},
        {"new F0 drops the partial message", {bytes("F0000137"), bytes("F000013703010F0102F7")}, {whole}},
        {"clock, start and stop between pieces",
         {bytes("F0000137"), bytes("F8"), bytes("FA"), bytes("03010F"), bytes("FC"), bytes("0102F7")},
         {whole}},
        {"continuation with nothing open", {bytes("0102F7"), bytes("F7")}, {}},
        {"stray block after a complete message", {whole, bytes("0102F7")}, {whole}},
        {"F7 inside a block does not end it", {bytes("F00001F70301"), bytes("0F0102F7")},
         {bytes("F00001F703010F0102F7")}},
        {"channel messages change nothing", {bytes("F00001"), bytes("B05364"), bytes("903C40"), bytes("0102F7")},
         {bytes("F000010102F7")}},
        {"other status bytes ignored", {bytes("F1"), bytes("F2"), bytes("FB"), bytes("FE"), bytes("FF"), bytes("")},
         {}},
        {"two messages back to back", {whole, bytes("F07E7F0601F7")}, {whole, bytes("F07E7F0601F7")}},
    };
    for (const auto& c : cases) {
        // The dispatched list and the joiner persist between iterations, so both are emptied
        // before each case.
        dispatched.clear();
        Midi_Module::midimex.clear();
        feed(c.blocks);
        std::vector<std::string> expected;
        for (const auto& m : c.expected)
            expected.push_back(hex(m));
        EXPECT_EQ(got(), expected) << c.what;
        // Every case, including the dropped and stray ones, must leave no message open.
        EXPECT_FALSE(Midi_Module::midimex.isOpen()) << c.what;
    }
}

TEST_F(SysexFilter, ClockInsideSysexLeavesTheBufferAlone)
{
    feed({bytes("F0000137"), bytes("F8F8")});
    // The clock block is not appended to the open message, though its first byte still counts one
    // clock.
    EXPECT_EQ(Midi_Module::midimex.buffer(), bytes("F0000137"));
    EXPECT_EQ(Midi_Module::SongPos, 1); // a block is classed by its first byte: one clock
}

TEST_F(SysexFilter, OversizedMessageIsDropped)
{
    // One F0 plus four 16384-byte pieces come to 65537 bytes, which the test expects the joiner to
    // discard rather than keep open.
    const QByteArray piece(16 * 1024, '\x11');
    feed({bytes("F0") + piece, piece, piece, piece});
    EXPECT_FALSE(Midi_Module::midimex.isOpen());
    // With the oversized message gone, this continuation has nothing to join and is dropped too.
    feed({bytes("1122F7")});
    EXPECT_TRUE(dispatched.empty());
    // A message right at the limit still goes through.
    const QByteArray atLimit = bytes("F0") + QByteArray(Midi_Module::midimex.kMaxMessage - 2, '\x01') + bytes("F7");
    // Split at 1000 bytes so the size check must hold across blocks; the message is exactly
    // kMaxMessage bytes counting F0 and F7.
    feed({atLimit.left(1000), atLimit.mid(1000)});
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].size(), SysexJoiner::kMaxMessage);
}

TEST_F(SysexFilter, ADispatcherFailureEndsOnlyThatBlock)
{
    // The receiver throws on every message; the filter must catch it so that the next block, a
    // clock, is still counted.
    Midi_Module::setExclusiveReceiver([](const QByteArray&) { throw std::runtime_error("bad dump"); });
    feed({bytes("F00001F7")});
    feed({bytes("F8")});
    EXPECT_EQ(Midi_Module::SongPos, 1);
}

TEST_F(SysexFilter, ClockMovesBothBarsAndWraps)
{
    Midi_Module::BarPosONF = true;
    Midi_Module::BarPosOND = true;
    // Start resets the song position to 0 before the clocks are counted.
    feed({bytes("FA")});
    for (int i = 0; i < 12; ++i)
        feed({bytes("F8")});
    EXPECT_EQ(Midi_Module::SongPos, 12);
    // The expected steps fit (SongPos - 1) / 6 on a 32-step bar: clock 12 gives 11 / 6 = 1, clock
    // 192 gives 191 / 6 = 31.
    EXPECT_EQ(seqFlt.bar, 1);
    EXPECT_EQ(lseq.bar, 1);

    // Clocks 1-6 show step 0, ..., clock 192 step 31, clock 193 step 0 again.
    feed({bytes("FA")});
    for (int i = 0; i < 192; ++i)
        feed({bytes("F8")});
    EXPECT_EQ(lseq.bar, 31);
    EXPECT_EQ(Midi_Module::SongPos, 192);
    // Clock 193 wraps the song position to 1, which is step 0 on both bars.
    feed({bytes("F8")});
    EXPECT_EQ(lseq.bar, 0);
    EXPECT_EQ(seqFlt.bar, 0);
    EXPECT_EQ(Midi_Module::SongPos, 1);
}

TEST_F(SysexFilter, BarsFollowOnlyWhenAllowed)
{
    // A bar follows the clock only with BarPosEN set and its own flag on: BarPosONF for seqFlt,
    // BarPosOND for lseq.
    const struct {
        bool en, onf, ond;
        bool fltMoves, seqMoves;
    } cases[] = {
        {false, true, true, false, false},
        {true, true, false, true, false},
        {true, false, true, false, true},
        {true, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The views are reset so updates from the previous case do not count.
        seqFlt = {};
        lseq = {};
        Midi_Module::BarPosEN = c.en;
        Midi_Module::BarPosONF = c.onf;
        Midi_Module::BarPosOND = c.ond;
        Midi_Module::SongPos = 0;
        // Seven clocks pass step 0 into step 1, so a bar that follows must have been updated.
        for (int i = 0; i < 7; ++i)
            feed({bytes("F8")});
        EXPECT_EQ(Midi_Module::SongPos, 7);
        EXPECT_EQ(seqFlt.bars > 0, c.fltMoves);
        EXPECT_EQ(lseq.bars > 0, c.seqMoves);
    }
}

TEST_F(SysexFilter, StartAndStopFromTheUnitOnlyShow)
{
    SendRecorder rec;
    Midi_Module::SongPos = 50;
    feed({bytes("FA")});
    // Start from the unit rewinds the counter and lights the same LEDs as a start from the editor.
    EXPECT_EQ(Midi_Module::SongPos, 0);
    EXPECT_EQ(main.seqLed, 1);
    EXPECT_EQ(lseq.seqLed, 1);
    EXPECT_EQ(lseq.runnerVisible, 1);
    EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 1);

    feed({bytes("F8"), bytes("F8"), bytes("FC")});
    EXPECT_EQ(Midi_Module::SongPos, 2); // stop leaves the counter
    EXPECT_EQ(main.seqLed, 0);
    EXPECT_EQ(lseq.seqLed, 0);
    EXPECT_EQ(seqFlt.runnerVisible, 0);
    EXPECT_EQ(lseq.runnerVisible, 1); // the drum beat editor's bar stays
    EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 0);
    // Neither start nor stop from the unit sends anything back.
    EXPECT_TRUE(rec.log.empty());
}
