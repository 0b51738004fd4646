// How received messages are classed and routed, and what the dispatcher itself
// does: status, logging, playlist capture, transmit pacing, flag restore.
#include "support/NullViews.h"
#include "ProtocolFixture.h"

#include "protocol/MIDISYS.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <stdexcept>
#include <string>

using namespace TARQ_MIDI_Module;

namespace {

// Packs 46 values the way the unit does: six full groups and one of four. Each group is led by a
// flag whose bit k carries bit 7 of value k, so the result is 7 + 46 = 53 bytes.
QByteArray systemPacked(const QByteArray& values46)
{
    // The codec packs 44/64; the system payload is seven-byte groups as well.
    QByteArray packed;
    for (int g = 0; g < 46; g += 7) {
        const int len = qMin(7, 46 - g);
        int flag = 0;
        for (int k = 0; k < len; ++k)
            if (uchar(values46[g + k]) & 0x80)
                flag |= 1 << k;
        packed += char(flag);
        for (int k = 0; k < len; ++k)
            packed += char(values46[g + k] & 0x7F);
    }
    return packed;
}

// SystemDumpLengths asserts that this comes to 61 bytes.
QByteArray systemDump(const QByteArray& values46)
{
    return dumpOf(0x0F, systemPacked(values46));
}

// Takes the message by value, so each call returns a changed copy and the case data it started
// from stays intact.
QByteArray withByte(QByteArray m, int i, int v)
{
    m[i] = char(v);
    return m;
}

} // namespace

class Dispatcher : public ProtocolFixture {
protected:
    // What a message changed, as one word, so a table can say where it went.
    std::string whereItWent(const QByteArray& msg)
    {
        // Snapshots every target before dispatching, then reports the first one that changed, in
        // this fixed order. The generation-2 hook is replaced by a counter, so that exit is seen
        // without running the hook.
        v2Calls = 0;
        V2V3Module::hooks::MidiExclRecV2 = [this](const QByteArray&) { ++v2Calls; };
        // These are copies of the pointers, so a handled edit dump shows up as a replaced record.
        const auto ped = A____A::TARQ_PED;
        const auto sed = A____A::TARQ_SED;
        // Slot contents are copied, so a bank dump that writes in place still shows as a change.
        const QByteArray slot = A____A::TARQ_PRG[A____A::Cur_PST]->Data;
        const QByteArray drumSlot = A____A::TARQ_SEQ[A____A::Cur_SEQ]->Data;
        const int gm3 = A____A::GMVal[3];
        MidiExclRec(msg);
        if (v2Calls)
            return "generation 2";
        if (A____A::TARQ_PED != ped)
            return "preset edit";
        if (A____A::TARQ_SED != sed)
            return "drum edit";
        if (A____A::GMVal[3] != gm3)
            return "system";
        if (A____A::TARQ_PRG[A____A::Cur_PST]->Data != slot)
            return "user preset";
        if (A____A::TARQ_SEQ[A____A::Cur_SEQ]->Data != drumSlot)
            return "user drum";
        return "nothing";
    }
    // Counts calls into the generation-2 hook during one whereItWent call.
    int v2Calls = 0;
};

TEST_F(Dispatcher, ClassesByManufacturerGenerationAndType)
{
    QByteArray sys(46, '\0');
    // Value 77 at index 3 makes a shown system dump visible through GMVal[3].
    sys[3] = 77;
    // A fresh preset each time, so that a stored one shows as a change.
    int seed = 300;
    auto preset = [&seed] { return dumpOf(0x02, packedPreset(++seed)); };
    struct Case {
        const char* what;
        QByteArray msg;
        std::string expected;
    } cases[] = {
        {"user preset dump", preset(), "user preset"},
        {"user drum dump", dumpOf(0x03, packedDrum(300)), "user drum"},
        {"preset edit dump", dumpOf(0x0B, packedPreset(301)), "preset edit"},
        {"drum edit dump", dumpOf(0x0D, packedDrum(301)), "drum edit"},
        {"system dump", systemDump(sys), "system"},
        {"byte 4 = 02 goes to generation 2 whatever else", withByte(withByte(withByte(preset(), 4, 0x02), 3, 0x11), 6, 0x0B), "generation 2"},
        {"byte 4 = 03", withByte(preset(), 4, 0x03), "user preset"},
        {"byte 4 = 04 is still generation 3", withByte(preset(), 4, 0x04), "user preset"},
        {"bytes 0, 2 and 5 are not examined", withByte(withByte(withByte(preset(), 0, 0x00), 2, 0x55), 5, 0x09), "user preset"},
        {"byte 3 other than 37", withByte(preset(), 3, 0x38), "nothing"},
        {"select preset", Sysex::message(0x09, Sysex::nibbles(4)), "nothing"},
        {"select drum", Sysex::message(0x08, Sysex::nibbles(4)), "nothing"},
        {"type 10", dumpOf(0x10, packedPreset(302)), "nothing"},
        {"unknown type", dumpOf(0x2A, packedPreset(302)), "nothing"},
        {"six bytes", QByteArray::fromHex("F0000137030B"), "nothing"},
        {"empty", QByteArray(), "nothing"},
        {"a lone F7", QByteArray::fromHex("F7"), "nothing"},
    };
    // Each row runs on its own, because whereItWent resets the counter and takes fresh snapshots.
    for (const auto& c : cases)
        EXPECT_EQ(whereItWent(c.msg), c.expected) << c.what;
}

TEST_F(Dispatcher, IdentityReplyIsShownThenTakesTheGeneration2Exit)
{
    QByteArray reply = QByteArray::fromHex("F07E01060200013701000100");
    reply += "302";
    reply += char(0);
    reply += char(0xF7);
    // The identity text is shown first. The message then still reaches the generation-2 hook, and
    // afterwards sending is back off and BarPosEN is on.
    EXPECT_EQ(whereItWent(reply), "generation 2");
    EXPECT_EQ(midiIO.stat, "Vexoratarq III OS Software Version : 3.0.2");
    EXPECT_FALSE(A____A::GONOT);
    EXPECT_TRUE(Midi_Module::BarPosEN);

    // The plain generation-2 dispatcher ignores it: byte 3 is 06.
    V2V3Module::hooks::MidiExclRecV2 = V2V3Module::hooks::plainMidiExclRecV2;
    // Cleared first, so staying false shows the dispatcher put back the earlier value rather than
    // switching it on.
    Midi_Module::BarPosEN = false;
    MidiExclRec(reply);
    EXPECT_FALSE(A____A::GONOT);
    EXPECT_FALSE(Midi_Module::BarPosEN);
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(Dispatcher, FlagsAreRestoredOnEveryWayOut)
{
    const QByteArray sysValues(46, '\x01');
    struct Case {
        const char* what;
        QByteArray msg;
    } cases[] = {
        {"generation-3 dump", dumpOf(0x0B, packedPreset(5))},
        {"system dump", systemDump(sysValues)},
        {"generation-2 exit", withByte(dumpOf(0x0B, packedPreset(5)), 4, 0x02)},
        {"foreign manufacturer", withByte(dumpOf(0x0B, packedPreset(5)), 3, 0x40)},
        {"too short", QByteArray::fromHex("F000")},
    };
    // All four starting combinations are tried. GONOT ends false whatever it was, while BarPosEN
    // returns to its starting value on every exit, the short and foreign messages included.
    for (bool gonotBefore : {false, true})
        for (bool barsBefore : {false, true})
            for (const auto& c : cases) {
                // Start values opposite to the expected ones, so a hook that never runs fails the
                // generation-2 checks.
                bool seenGonot = false, seenBars = true;
                V2V3Module::hooks::MidiExclRecV2 = [&](const QByteArray&) {
                    seenGonot = A____A::GONOT;
                    seenBars = Midi_Module::BarPosEN;
                };
                A____A::GONOT = gonotBefore;
                Midi_Module::BarPosEN = barsBefore;
                MidiExclRec(c.msg);
                EXPECT_FALSE(A____A::GONOT) << c.what;
                EXPECT_EQ(Midi_Module::BarPosEN, barsBefore) << c.what;
                if (std::string(c.what) == "generation-2 exit") {
                    EXPECT_TRUE(seenGonot) << "sending is off while generation 2 handles it";
                    EXPECT_FALSE(seenBars);
                }
            }
}

TEST_F(Dispatcher, FlagsAreRestoredWhenAHandlerFails)
{
    // AddItem throws, so the drum half that completes a capture fails inside its handler.
    struct Throwing : NullPlaylistView {
        void AddItem(const QByteArray&, const QByteArray&, const QByteArray&) override
        {
            throw std::runtime_error("window gone");
        }
    } throwing;
    PlaylistSlot::set(&throwing);
    A____A::PlayList_ADD = true;
    A____A::SAVE_PRG_ON = true;
    // The preset half only holds the pending capture. The saved preset shows it was handled before
    // the drum half threw.
    MidiExclRec(dumpOf(0x0B, packedPreset(8)));
    EXPECT_EQ(savedPresets.size(), 1u);
    Midi_Module::BarPosEN = true;
    EXPECT_THROW(MidiExclRec(dumpOf(0x0D, packedDrum(8))), std::runtime_error);
    EXPECT_FALSE(A____A::GONOT);
    EXPECT_TRUE(Midi_Module::BarPosEN);
    // Detach the throwing view before the next message, which must then be handled with normal
    // flags.
    PlaylistSlot::clear(&throwing);

    // The next message is handled normally.
    MidiExclRec(dumpOf(0x0B, packedPreset(9)));
    EXPECT_EQ(A____A::TARQ_PED->Data, packedPreset(9));
    EXPECT_FALSE(A____A::GONOT);
}

TEST_F(Dispatcher, StatusAndTrafficLog)
{
    const QByteArray dump = dumpOf(0x02, packedPreset(42));
    MidiExclRec(dump);
    EXPECT_TRUE(main.status.isEmpty()) << "diagnostics are off by default";
    EXPECT_TRUE(debug.lines.empty());

    // With both switches on there is one log line holding the raw message, plus a status line.
    A____A::StatusON = true;
    A____A::DebugOn = true;
    MidiExclRec(dump);
    ASSERT_EQ(debug.lines.size(), 1u);
    EXPECT_EQ(debug.lines[0], dump);
    // The user-bank dump replaces the size text with its first 10 bytes.
    const QByteArray first3 = MIDISYS::Display_SYSEX(dump.mid(7, 3));
    EXPECT_EQ(main.status, "F0 0 1 37 3 1 2 " + first3);

    // Other dumps show their length: this drum edit dump is 59 bytes.
    MidiExclRec(dumpOf(0x0D, packedDrum(1)));
    EXPECT_EQ(main.status, " SYSEX SIZE: 59");

    // During a bank transfer the user-bank status is left to the receive window.
    A____A::Receive_ON = true;
    MidiExclRec(QByteArray::fromHex("F0000137030108F7"));
    EXPECT_EQ(main.status, " SYSEX SIZE: 8");
}

TEST_F(Dispatcher, WriteAcknowledgeStepsTheTransmitOnlyDuringATransfer)
{
    // One acknowledge with F7, one without, and one with extra bytes; each counts as one step.
    const QByteArray acks[] = {
        QByteArray::fromHex("F0000137030111F7"),
        QByteArray::fromHex("F0000137030111"),
        QByteArray::fromHex("F00001370301110102030405060708F7"),
    };
    for (const auto& a : acks)
        MidiExclRec(a);
    EXPECT_EQ(mtrn.steps, 0);
    A____A::Receive_ON = true;
    for (const auto& a : acks)
        MidiExclRec(a);
    // During a transfer each form steps once, through the full handler and the echo handler alike,
    // giving 3 and then 6.
    EXPECT_EQ(mtrn.steps, 3);
    for (const auto& a : acks)
        MidiExclRecE(a);
    EXPECT_EQ(mtrn.steps, 6);
}

TEST_F(Dispatcher, PlaylistCaptureTakesBothHalvesAsReceived)
{
    A____A::PlayList_ADD = true;
    // An echo is shown but captures nothing.
    MidiExclRecE(dumpOf(0x0B, packedPreset(60)));
    MidiExclRecE(dumpOf(0x0D, packedDrum(60)));
    EXPECT_TRUE(playlist.items.empty());
    EXPECT_TRUE(A____A::PlayList_ADD);

    // These numbers match the dumps, so both halves take their bank names.
    A____A::Cur_PST = 3;
    A____A::Cur_SEQ = 4;
    const QByteArray p = dumpOf(0x0B, packedPreset(3)).chopped(1); // arrives without its F7
    const QByteArray d = dumpOf(0x0D, packedDrum(4));
    MidiExclRec(p);
    EXPECT_EQ(A____A::PlayList_N, "Bank preset 3");
    MidiExclRec(d);
    ASSERT_EQ(playlist.items.size(), 1u);
    EXPECT_EQ(playlist.items[0].p, p + char(0xF7)) << "as its handler took it";
    EXPECT_EQ(playlist.items[0].d, d);
    EXPECT_EQ(playlist.items[0].name, "Bank preset 3   -   : Bank drum 4");
    EXPECT_FALSE(A____A::PlayList_ADD);

    // Capture switched itself off, so repeating both halves adds no second item.
    MidiExclRec(p);
    MidiExclRec(d);
    EXPECT_EQ(playlist.items.size(), 1u);
}

TEST_F(Dispatcher, SystemDumpLengths)
{
    // Values i + 100 exceed 127 from index 28 on, so the flag bits must be decoded. Index 45 holds
    // 145, which marks a shown dump.
    QByteArray values(46, '\0');
    for (int i = 0; i < 46; ++i)
        values[i] = char(i + 100);
    // Indices 0, 1 and 8 get other values, which is why the check below starts at 2 and expects 0
    // at index 8.
    values[0] = 5;
    values[1] = 6;
    values[8] = 0;
    const QByteArray full = systemDump(values);
    ASSERT_EQ(full.size(), 61);
    struct Case {
        const char* what;
        QByteArray msg;
        bool shown;
    } cases[] = {
        {"61 bytes ending in F7", full, true},
        {"60 bytes, F7 appended", full.chopped(1), true},
        {"61 bytes not ending in F7", full.chopped(1) + char(0x10), false},
        {"24 bytes", full.left(23) + char(0xF7), false},
        {"a data byte of 80h or more", withByte(full, 30, 0x90), false},
    };
    for (const auto& c : cases) {
        // Cleared before each case, so a refused dump leaves GMVal[45] at 0.
        A____A::GMVal.fill(0);
        Main_Dump_U(c.msg);
        EXPECT_EQ(A____A::GMVal[45] == 145, c.shown) << c.what;
        if (c.shown) {
            for (int i = 2; i < 46; ++i)
                ASSERT_EQ(A____A::GMVal[i], i == 8 ? 0 : i + 100) << c.what << " parameter " << i;
        }
    }
    EXPECT_TRUE(rec.sent.empty()) << "showing a dump sends nothing";
    EXPECT_FALSE(A____A::GONOT);
}
