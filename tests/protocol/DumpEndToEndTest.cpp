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

    // Feeds every answer the peer has heard beyond the first `done` to the dispatcher.
    size_t feed(JackPeer& peer, size_t done)
    {
        const auto got = peer.received();
        for (size_t i = done; i < got.size(); ++i)
            TARQ_MIDI_Module::MidiExclRec(got[i]);
        return got.size();
    }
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
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) { editor.send(m); }, {}});

    TARQ_MIDI_Module::Dump_Reqest(14, 0);
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    ASSERT_TRUE(editor.waitReceived(2));
    size_t done = feed(editor, 0);
    // The preset edit dump asked for the drum-beat edit buffer in turn.
    ASSERT_TRUE(editor.waitReceived(3));
    feed(editor, done);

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

    const auto heard = unit.received();
    ASSERT_EQ(heard.size(), 3u) << "nothing is sent back while dumps are shown";
    EXPECT_EQ(hex(heard[2]), hex(QByteArray::fromHex("F000013703010CF7")));
}

TEST_F(DumpEndToEnd, CorruptedAnswersAreIgnored)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    unit.setFault(SimUnit::Fault::CorruptAnswers);
    JackPeer editor("VxEditorSide");
    ASSERT_TRUE(editor.connect(unit.inputPortName(), unit.outputPortName()));
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) { editor.send(m); }, {}});

    A____A::GMVal.fill(7);
    const auto ped = A____A::TARQ_PED;
    TARQ_MIDI_Module::Dump_Reqest(14, 0);
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    ASSERT_TRUE(editor.waitReceived(2));
    feed(editor, 0);
    for (int i = 0; i < 46; ++i)
        EXPECT_EQ(A____A::GMVal[i], 7);
    EXPECT_EQ(A____A::TARQ_PED, ped);
    EXPECT_EQ(unit.received().size(), 2u) << "a broken preset dump asks for nothing";
}
