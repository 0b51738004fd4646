// What the controller input and the virtual destination pass on, play or drop.
#include "MidiTestSupport.h"

#include "midi/ControllerInput.h"
#include "midi/MidiInPortKbdClass.h"
#include "midi/MidiInVirtual.h"
#include "support/SendRecorder.h"

using ControllerInput::Action;
using ControllerInput::Input;

namespace {

// Builds one packet list from raw blocks, one packet per block in the given order, which is the
// shape Event_Read takes.
MidiPacketListMBS packets(const std::vector<QByteArray>& list)
{
    std::vector<MidiPacketMBS> p;
    for (const auto& b : list)
        p.emplace_back(b);
    MidiPacketListMBS out;
    out.FillList(p);
    return out;
}

using Controller = MidiTest;

} // namespace

TEST_F(Controller, Rules)
{
    // The one-letter aliases keep each row of the table on one line.
    const auto F = Action::Forward, D = Action::Drop, N = Action::DrumNote, S = Action::SysexPiece;
    // Each row holds a packet, the two switches passed to classify, and the action expected at
    // each input. The same bytes go through both inputs, so a row shows where the controller and
    // the virtual input differ, as with F7 or a bare continuation.
    const struct {
        const char* packet;
        bool clockOn, sysexOn;
        Action atController, atVirtual;
    } cases[] = {
        {"F8", true, false, F, F},
        {"F8", false, true, D, D},
        {"FA", true, false, F, F},
        {"F7", true, true, F, S}, // a system message at the controller, a SysEx piece here
        {"F7", true, false, F, D},
        {"F00001F7", true, true, D, S},
        {"F00001F7", false, false, D, D},
        {"0102F7", false, true, D, S}, // running status: dropped, or a SysEx piece
        {"902464", false, false, F, F},  // note 36
        {"9F2D00", false, false, F, F},  // note 45, velocity 0
        {"902364", false, false, N, N},  // note 35
        {"902E64", false, false, N, N},  // note 46
        {"802464", true, true, D, D},    // note-off is never passed on
        {"B00740", false, false, F, F},
        {"BF5300", false, false, F, F},
        {"C005", true, true, D, D},
        {"D040", true, true, D, D},
        {"E00040", true, true, D, D},
        {"A02440", true, true, D, D},
        {"90", true, true, D, D},        // cut short
        {"B007", true, true, D, D},
        {"", true, true, D, D},
    };
    for (const auto& c : cases) {
        const QByteArray p = bytes(c.packet);
        // Each failure message names the packet and the input, so a failing row points to itself.
        EXPECT_EQ(ControllerInput::classify(p, Input::Controller, c.clockOn, c.sysexOn), c.atController)
            << c.packet << " at the controller";
        EXPECT_EQ(ControllerInput::classify(p, Input::Virtual, c.clockOn, c.sysexOn), c.atVirtual)
            << c.packet << " at the virtual input";
    }
}

TEST_F(Controller, MessageLengths)
{
    // Each row gives a status byte and the whole message length, status byte included. The low
    // nibble does not matter, as 0xB5 and 0xDF show: three bytes for note, controller, pressure
    // and pitch bend, two for program change, channel pressure, F1 and F3, and one for F6, F7 and
    // the real-time bytes.
    const struct {
        int status, length;
    } cases[] = {{0x90, 3}, {0x80, 3}, {0xB5, 3}, {0xE0, 3}, {0xA0, 3}, {0xC0, 2}, {0xDF, 2}, {0xF1, 2},
                 {0xF2, 3}, {0xF3, 2}, {0xF6, 1}, {0xF7, 1}, {0xF8, 1}, {0xFA, 1}, {0xFB, 1}, {0xFC, 1},
                 {0xFE, 1}, {0xFF, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ControllerInput::messageLength(c.status), c.length) << std::hex << c.status;
}

TEST_F(Controller, ForwardsWithEchoOnlyFromTheController)
{
    SendRecorder rec;
    MidiInPortKbdClass kbd;
    auto virt = std::make_shared<MidiInVirtual>();
    kbd.Event_Read(nullptr, packets({bytes("902A64"), bytes("B10102")}));
    virt->Event_Read(nullptr, packets({bytes("902A64")}));
    // There are three sends: the controller's note and controller change, then the virtual input's
    // note. The first carries echo and the third does not, and note 0x2A = 42 lies in the
    // forwarded range, so no drum sound plays.
    ASSERT_EQ(rec.cc.size(), 3u);
    EXPECT_EQ(hex(rec.cc[0].bytes), "90 2A 64");
    EXPECT_TRUE(rec.cc[0].echo);
    EXPECT_EQ(hex(rec.cc[1].bytes), "B1 01 02");
    EXPECT_FALSE(rec.cc[2].echo);
    EXPECT_TRUE(drums.played.empty());
}

TEST_F(Controller, OtherNotesPlayDrumSounds)
{
    SendRecorder rec;
    MidiInPortKbdClass kbd;
    drums.learn = true;
    // The notes are 0x3C = 60, 0x23 = 35, 0x24 = 36 and 0x7F = 127. Only 36 falls in the forwarded
    // range, so it is the one packet sent on.
    kbd.Event_Read(nullptr, packets({bytes("903C64"), bytes("9A2305"), bytes("902406"), bytes("907F06")}));
    EXPECT_EQ(drums.rows, (std::vector<int>{60, 35, 127})); // 36 is passed on, never learnt
    // The expected sounds are the note % 40 with the packet's velocity. Note 60 gives sound 20 at
    // 0x64 = 100, and 127 gives 7 at 6, while note 35 at velocity 5 is learnt but plays nothing.
    EXPECT_EQ(drums.played, (std::vector<std::pair<int, int>>{{60 % 40, 100}, {127 % 40, 6}}));
    ASSERT_EQ(rec.cc.size(), 1u);
    EXPECT_EQ(hex(rec.cc[0].bytes), "90 24 06");

    // With learning off, the same note no longer adds a row.
    drums.learn = false;
    drums.rows.clear();
    kbd.Event_Read(nullptr, packets({bytes("903C64")}));
    EXPECT_TRUE(drums.rows.empty());
}

TEST_F(Controller, WithoutAMappingNothingPlays)
{
    // Clearing the slot leaves no drum mapping, so note 60 sends nothing at all.
    DrumNoteSlot::clear(&drums);
    SendRecorder rec;
    MidiInPortKbdClass kbd;
    kbd.Event_Read(nullptr, packets({bytes("903C64")}));
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(Controller, VirtualInputJoinsSysexForTheUnit)
{
    const QByteArray whole = bytes("F000013703010A F7");
    // Each block goes to its own Event_Read call, and the list sent holds what must reach the unit
    // in order.
    const struct {
        const char* what;
        bool sysexOn;
        std::vector<QByteArray> blocks;
        std::vector<QByteArray> sent;
    } cases[] = {
        {"one packet", true, {whole}, {whole}},
        {"three packets", true, {bytes("F00001"), bytes("3703010A"), bytes("F7")}, {whole}},
        {"option off", false, {whole}, {}},
        {"continuation first", true, {bytes("0102F7"), whole}, {whole}},
        {"stray block after a message", true, {whole, bytes("0102F7")}, {whole}},
        {"restart drops the partial one", true, {bytes("F00001"), whole}, {whole}},
    };
    for (const auto& c : cases) {
        Midi_Module::VsysexOn = c.sysexOn;
        // A fresh virtual input per case keeps a partial message from one case out of the next.
        // VsysexOn is global and is set just before.
        auto virt = std::make_shared<MidiInVirtual>();
        SendRecorder rec;
        for (const auto& b : c.blocks)
            virt->Event_Read(nullptr, packets({b}));
        std::vector<std::string> got, expected;
        // Every joined message must go out without echo.
        for (const auto& s : rec.sent) {
            got.push_back(hex(s.bytes));
            EXPECT_FALSE(s.echo) << c.what;
        }
        for (const auto& m : c.sent)
            expected.push_back(hex(m));
        EXPECT_EQ(got, expected) << c.what;
    }
}
