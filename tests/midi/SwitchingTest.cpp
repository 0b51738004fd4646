// Drum machine, effect and tuner through controller 83.
#include "MidiTestSupport.h"

#include "protocol/Sysex.h"
#include "support/SendRecorder.h"

namespace {

// Builds the system-change message the switches send: command 0x01 with a payload of 2, the
// parameter number and the value split by Sysex::nibbles.
QByteArray systemChange(int param, int value)
{
    return Sysex::message(0x01, QByteArray(1, char(2)) + char(param) + Sysex::nibbles(value));
}

// A controller 83 message with the given status byte, whose low nibble is the channel.
QByteArray cc(int status, int value)
{
    QByteArray b;
    b += char(status);
    b += char(83);
    b += char(value);
    return b;
}

std::vector<std::string> wire(const SendRecorder& rec)
{
    std::vector<std::string> out;
    for (const auto& s : rec.log)
        out.push_back(hex(s.bytes));
    return out;
}

std::vector<std::string> hexAll(const std::vector<QByteArray>& msgs)
{
    std::vector<std::string> out;
    for (const auto& m : msgs)
        out.push_back(hex(m));
    return out;
}

using Switching = MidiTest;

} // namespace

TEST_F(Switching, ChannelOfController83)
{
    const struct {
        int channel, status;
    } cases[] = {{0, 0xB0}, {1, 0xB0}, {3, 0xB2}, {16, 0xBF}, {17, 0xBF}, {200, 0xBF}, {-4, 0xB0}};
    for (const auto& c : cases) {
        SendRecorder rec;
        A____A::GMVal[10] = c.channel;
        Midi_Module::TUNER_ON();
        ASSERT_EQ(rec.cc.size(), 1u);
        EXPECT_EQ(hex(rec.cc[0].bytes), hex(cc(c.status, 0x7F))) << "channel " << c.channel;
        EXPECT_TRUE(rec.cc[0].echo);
    }
}

// Each switch sets parameter 45 to its own function number, sends controller 83 and then puts
// parameter 45 back to the value saved before, here 12.
TEST_F(Switching, EachSwitchBorrowsTheFootFunction)
{
    const struct {
        const char* what;
        std::function<void()> run;
        int function, value;
    } cases[] = {
        {"start", [] { Midi_Module::Seq_Start_Stop(1); }, 46, 127},
        {"stop", [] { Midi_Module::Seq_Start_Stop(0); }, 47, 127},
        {"tuner", [] { Midi_Module::TUNER_ON(); }, 50, 127},
        {"effect on", [] { Midi_Module::Effect_ONOFF(); }, 1, 127},
    };
    for (const auto& c : cases) {
        // Cleared so Effect_ONOFF turns the effect on and sends 127, like the other switches.
        A____A::FXPedState = false;
        A____A::GMVal[45] = 12;
        // Channel 2 gives status 0xB1 in the expected controller message.
        A____A::GMVal[10] = 2;
        SendRecorder rec;
        c.run();
        EXPECT_EQ(wire(rec), hexAll({systemChange(45, c.function), cc(0xB1, c.value), systemChange(45, 12)}))
            << c.what;
        EXPECT_EQ(A____A::GMVal[45], 12) << c.what;
    }
}

TEST_F(Switching, StartAndStopFromTheEditor)
{
    SendRecorder rec;
    Midi_Module::SongPos = 77;
    Midi_Module::Seq_Start_Stop(1);
    EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 1);
    // Starting from the editor rewinds the song position to 0.
    EXPECT_EQ(Midi_Module::SongPos, 0);
    EXPECT_EQ(lseq.runnerVisible, 1);
    EXPECT_EQ(main.seqLed, 1);
    EXPECT_EQ(lseq.seqLed, 1);

    Midi_Module::Seq_Start_Stop(0);
    EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 0);
    EXPECT_EQ(lseq.runnerVisible, 0);
    EXPECT_EQ(main.seqLed, 0);
    EXPECT_EQ(lseq.seqLed, 0);
    // -1 is the value of a view that was never updated.
    EXPECT_EQ(seqFlt.runnerVisible, -1); // only a stop from the unit hides that one
}

TEST_F(Switching, EffectToggles)
{
    SendRecorder rec;
    Midi_Module::Effect_ONOFF();
    EXPECT_TRUE(A____A::FXPedState);
    EXPECT_EQ(main.pedLed, 1);
    Midi_Module::Effect_ONOFF();
    EXPECT_FALSE(A____A::FXPedState);
    EXPECT_EQ(main.pedLed, 0);
    ASSERT_EQ(rec.cc.size(), 2u);
    // The third byte is the controller value: 127 when the toggle turns the effect on, 0 when it
    // turns it off.
    EXPECT_EQ(uchar(rec.cc[0].bytes[2]), 127);
    EXPECT_EQ(uchar(rec.cc[1].bytes[2]), 0);
}

TEST_F(Switching, WhileSendingIsSuppressedOnlyTheControllerGoesOut)
{
    SendRecorder rec;
    A____A::GMVal[45] = 9;
    // With GONOT set, neither system change goes out and parameter 45 keeps 9; the controller is
    // still sent, on 0xB0 because the channel keeps its reset value.
    A____A::GONOT = true;
    Midi_Module::Seq_Start_Stop(1);
    // GONOT is shared state, so it is cleared straight after the call.
    A____A::GONOT = false;
    EXPECT_EQ(wire(rec), hexAll({cc(0xB0, 0x7F)}));
    EXPECT_EQ(A____A::GMVal[45], 9);
}

TEST_F(Switching, UnknownTypeChangesNothing)
{
    SendRecorder rec;
    Midi_Module::SongPos = 33;
    // Only 0 and 1 are handled; any other type sends nothing and leaves the song position and
    // every view at its untouched value.
    Midi_Module::Seq_Start_Stop(5);
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(Midi_Module::SongPos, 33);
    EXPECT_EQ(main.seqLed, -1);
    EXPECT_EQ(lseq.runnerVisible, -1);
}
