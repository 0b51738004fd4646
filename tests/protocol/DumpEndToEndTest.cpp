// The simulated unit answers the start-up requests over JACK; what comes back
// goes through the receive dispatcher into the shared state.
#include "ProtocolFixture.h"

#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/SimUnit.h"

#include "protocol/TARQ_MIDI_Module.h"

namespace {

QByteArray packSystem(const QByteArray& values46)
{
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

} // namespace

class DumpEndToEnd : public ProtocolFixture {
protected:
    void TearDown() override
    {
        Midi_Module::setSendBackend({});
        ProtocolFixture::TearDown();
    }

    // The editor's sends go out through the peer, and are kept for checking.
    void sendThrough(JackPeer& peer)
    {
        Midi_Module::setSendBackend({[this, &peer](bool, const QByteArray& m) {
                                         editorSent.push_back(m);
                                         peer.send(m);
                                     },
                                     {}});
    }

    // One identity exchange: the connection carries both ways.
    static bool settle(JackPeer& peer)
    {
        peer.send(QByteArray::fromHex("F07E7F0601F7"));
        return peer.waitReceived(1);
    }

    // The next generation-3 message of the given type the peer has heard,
    // past `cursor`; "" when none comes.
    static QByteArray awaitType(JackPeer& peer, int type, size_t& cursor)
    {
        for (int tries = 0; tries < 50; ++tries) {
            const auto got = peer.received();
            for (; cursor < got.size(); ++cursor) {
                const QByteArray& m = got[cursor];
                if (Sysex::byteAt(m, 1) != 0x7E && Sysex::byteAt(m, 6) == type)
                    return got[cursor++];
            }
            peer.waitReceived(got.size() + 1, std::chrono::milliseconds(100));
        }
        return {};
    }

    static std::vector<QByteArray> withoutIdentity(const std::vector<QByteArray>& msgs)
    {
        std::vector<QByteArray> out;
        for (const auto& m : msgs)
            if (Sysex::byteAt(m, 1) != 0x7E)
                out.push_back(m);
        return out;
    }

    std::vector<QByteArray> editorSent;
};

TEST_F(DumpEndToEnd, SystemSettingsAndEditBuffersArrive)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    QByteArray sys(46, '\0');
    for (int i = 0; i < 46; ++i)
        sys[i] = char((i * 37 + 5) % 256);
    sys[0] = 12; // current preset
    sys[1] = 34; // current drum beat
    sys[5] = 0;
    sys[8] = 0;  // system tempo
    sys[2] = 140;
    unit.setSystem(packSystem(sys));
    unit.setEditPreset(packedPreset(500));
    unit.setEditDrum(packedDrum(501));

    JackPeer editor("VxEditorSide");
    ASSERT_TRUE(editor.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(settle(editor));
    sendThrough(editor);

    size_t cursor = 0;
    TARQ_MIDI_Module::Dump_Reqest(14, 0);
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    const QByteArray sysDump = awaitType(editor, 0x0F, cursor);
    ASSERT_EQ(sysDump.size(), 61);
    TARQ_MIDI_Module::MidiExclRec(sysDump);
    const QByteArray presetDump = awaitType(editor, 0x0B, cursor);
    ASSERT_EQ(presetDump.size(), 82);
    TARQ_MIDI_Module::MidiExclRec(presetDump);
    // The preset edit dump asked for the drum-beat edit buffer in turn.
    const QByteArray drumDump = awaitType(editor, 0x0D, cursor);
    ASSERT_EQ(drumDump.size(), 59);
    TARQ_MIDI_Module::MidiExclRec(drumDump);

    for (int i = 0; i < 46; ++i)
        EXPECT_EQ(A____A::GMVal[i], uchar(sys[i])) << "system parameter " << i;
    EXPECT_EQ(A____A::Cur_PST, 12);
    EXPECT_EQ(A____A::Cur_SEQ, 34);
    EXPECT_EQ(main.valueText[2], "140 BPM");
    ASSERT_TRUE(A____A::TARQ_PED && A____A::TARQ_SED);
    EXPECT_EQ(A____A::TARQ_PED->Data, packedPreset(500));
    EXPECT_EQ(A____A::TARQ_SED->Data, packedDrum(501));
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(A____A::GPVal[i], uchar(presetValues(500)[i])) << i;
    EXPECT_EQ(A____A::GSVal[8], uchar(drumValues(501)[8]));
    EXPECT_EQ(main.curPNo, "012");
    EXPECT_EQ(main.curBNo, "034");
    EXPECT_FALSE(A____A::GONOT);

    ASSERT_EQ(editorSent.size(), 3u) << "nothing is sent back while dumps are shown";
    EXPECT_EQ(hex(editorSent[2]), hex(QByteArray::fromHex("F000013703010CF7")));
    ASSERT_TRUE(unit.waitReceived(editorSent.size() + 1));
    EXPECT_EQ(withoutIdentity(unit.received()).size(), 3u);
}

TEST_F(DumpEndToEnd, CorruptedAnswersAreIgnored)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer editor("VxEditorSide");
    ASSERT_TRUE(editor.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(settle(editor));
    unit.setFault(SimUnit::Fault::CorruptAnswers);
    sendThrough(editor);

    A____A::GMVal.fill(7);
    const auto ped = A____A::TARQ_PED;
    size_t cursor = 0;
    TARQ_MIDI_Module::Dump_Reqest(14, 0);
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    const QByteArray sysDump = awaitType(editor, 0x0F, cursor);
    const QByteArray presetDump = awaitType(editor, 0x0B, cursor);
    ASSERT_FALSE(sysDump.isEmpty());
    ASSERT_FALSE(presetDump.isEmpty());
    TARQ_MIDI_Module::MidiExclRec(sysDump);
    TARQ_MIDI_Module::MidiExclRec(presetDump);
    for (int i = 0; i < 46; ++i)
        EXPECT_EQ(A____A::GMVal[i], 7);
    EXPECT_EQ(A____A::TARQ_PED, ped);
    EXPECT_EQ(editorSent.size(), 2u) << "a broken preset dump asks for nothing";
}
