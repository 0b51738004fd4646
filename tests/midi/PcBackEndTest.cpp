// The Windows back end on a scripted device layer: listing, finding the saved
// devices again by name, activations, failed opens, what the inputs pass on
// and what the sends log.
#include "support/NullViews.h"
#include "PcTestFixture.h"

#include "midi/DebugView.h"
#include "platform/WindowsMidiOutputMBS.h"
#include "support/SendRecorder.h"

namespace {

// Four inputs and three outputs. Device number n is listed at MIDIPORT_*_NAME[n + 1]. Inputs 1 and
// 3 differ only in case, so name lookups must pick between two matches.
class PcBackEnd : public PcFixture {
protected:
    void SetUp() override
    {
        PcFixture::SetUp();
        fake->s->ins = {"USB MIDI In", "Vexoratarq III", "Pads", "vexoratarq iii"};
        fake->s->outs = {"USB MIDI Out", "Wavetable Synth", "Vexoratarq III"};
    }
};

// Records the monitor's lines without a window.
struct MonitorFake : NullDebugView {
    // Each monitor line gets a prefix plus the message in hex; the tests below compare whole lines
    // such as "TRN B0 53 7F".
    void PrintXR(const QByteArray& m) override { lines.push_back("REC " + hex(m)); }
    void PrintXS(const QByteArray& m) override { lines.push_back("TRN " + hex(m)); }
    std::vector<std::string> lines;
};

} // namespace

TEST_F(PcBackEnd, StartUpFindsSavedDevicesByNameWhateverNumbersTheFileHolds)
{
    // Numbers 7, 0, 5 are stale; names decide, case ignored, the last match wins.
    writePortFile("7\n0\n5\nVEXORATARQ III\npads\nvexoratarq iii\noff\noff\noff\n");
    // Trace: the in name "VEXORATARQ III" fits inputs 1 and 3, and the later one gives 3. The kbd
    // name "pads" fits only input 2. The out name "vexoratarq iii" fits only output 2.
    Midi_PC_Module::Initialize_Midi_PC();

    EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 4);
    EXPECT_EQ(Midi_Module::MIDIPORT_OUT_COUNT, 3);
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[2], "Vexoratarq III");
    EXPECT_EQ(Midi_Module::MIDIPORT_OUT_NAME[3], "Vexoratarq III");
    EXPECT_TRUE(Midi_Module::MIDIPORT_IN_NAME[0].isEmpty());
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 3);
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 2);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 2);
    EXPECT_TRUE(fake->inputOpen(3));
    EXPECT_TRUE(fake->inputOpen(2));
    EXPECT_TRUE(fake->outputOpen(2));
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "vexoratarq iii"); // the listed name now
    ASSERT_TRUE(Midi_PC_Module::MIDI_PC_CLIENT);
}

TEST_F(PcBackEnd, AbsentDeviceStaysClosedAndItsNameIsWrittenBack)
{
    // The numbers point at listed devices (in 1, out 1), yet with no listed names matching,
    // nothing is chosen.
    writePortFile("1\n1\n-1\nGone In\n\nGone Out\non\noff\non\n");
    Midi_PC_Module::Initialize_Midi_PC();
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, -1); // an empty name matches nothing
    // opens counts open calls on the scripted layer, so 0 means nothing was even tried.
    EXPECT_EQ(fake->s->opens, 0);
    EXPECT_FALSE(Midi_PC_Module::MIDI_PC_OUTPUT_OUT);

    // Shutting down writes the file. The numbers become -1, while the names and the first and
    // third option words come back as they were read.
    Midi_PC_Module::KillMidi_PC();
    const auto lines = portFileLines();
    // split('\n') on text that ends in a newline adds a final empty element, so at least nine
    // entries are expected, not exactly nine.
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], "-1");
    EXPECT_EQ(lines[1], "-1");
    EXPECT_EQ(lines[3], "Gone In");
    EXPECT_EQ(lines[5], "Gone Out");
    EXPECT_EQ(lines[6], "on");
    EXPECT_EQ(lines[8], "on");
}

TEST_F(PcBackEnd, ActivationClosesTheOldDeviceAndOpensTheChosenOne)
{
    // Listing alone opens nothing; it fills the name tables, from which activation takes
    // MIDI_OUT_STRING (number 2 is read at MIDIPORT_OUT_NAME[3]).
    Midi_PC_Module::GetDeviceNamesPC();
    Midi_Module::MIDI_OUT_NUMBER = 0;
    Midi_PC_Module::MIDI_OUT_PC_ACTIVATE();
    EXPECT_TRUE(fake->outputOpen(0));
    Midi_Module::MIDI_OUT_NUMBER = 2;
    Midi_PC_Module::MIDI_OUT_PC_ACTIVATE();
    // Output 0 closes when output 2 opens, so at most one output device is open at a time.
    EXPECT_FALSE(fake->outputOpen(0));
    EXPECT_TRUE(fake->outputOpen(2));
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Vexoratarq III");

    // -1 closes and opens nothing; the name stays for the settings file.
    Midi_Module::MIDI_OUT_NUMBER = -1;
    Midi_PC_Module::MIDI_OUT_PC_ACTIVATE();
    EXPECT_FALSE(fake->outputOpen(2));
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Vexoratarq III");
}

// Input 1 ("Vexoratarq III") serves as the device input and input 2 ("Pads") as the controller.
// Asking the controller for 1 or -1 must neither open nor close anything.
TEST_F(PcBackEnd, ControllerNeverOpensOnTheDeviceInputsNumber)
{
    Midi_PC_Module::GetDeviceNamesPC();
    Midi_Module::MIDI_IN_NUMBER = 1;
    Midi_PC_Module::MIDI_IN_PC_ACTIVATE();
    Midi_Module::MIDI_KBD_NUMBER = 2;
    Midi_PC_Module::MIDI_KBD_PC_ACTIVATE();
    ASSERT_TRUE(fake->inputOpen(2));
    // The open count is taken after both real opens, so any later open call shows up as a
    // difference.
    const int opens = fake->s->opens;

    for (int number : {1, -1}) {
        Midi_Module::MIDI_KBD_NUMBER = number;
        Midi_PC_Module::MIDI_KBD_PC_ACTIVATE();
        EXPECT_TRUE(fake->inputOpen(2)) << number; // the open one stays open
        EXPECT_EQ(fake->s->opens, opens) << number;
    }
    EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "Pads");
}

TEST_F(PcBackEnd, FailedOpenKeepsNoDeviceAndTheLastNameThatWorked)
{
    Midi_PC_Module::Initialize_Midi_PC();
    Midi_Module::MIDI_OUT_NUMBER = 2;
    Midi_PC_Module::MIDI_OUT_PC_ACTIVATE();
    Midi_Module::MIDI_IN_NUMBER = 1;
    Midi_PC_Module::MIDI_IN_PC_ACTIVATE();
    ASSERT_EQ(Midi_Module::MIDI_OUT_STRING, "Vexoratarq III");

    // failOut and failIn make the scripted open of output 1 and input 0 fail.
    fake->s->failOut.insert(1);
    fake->s->failIn.insert(0);
    Midi_Module::MIDI_OUT_NUMBER = 1;
    Midi_PC_Module::MIDI_OUT_PC_ACTIVATE();
    Midi_Module::MIDI_IN_NUMBER = 0;
    Midi_PC_Module::MIDI_IN_PC_ACTIVATE();

    EXPECT_FALSE(Midi_PC_Module::MIDI_PC_OUTPUT_OUT);
    EXPECT_FALSE(Midi_PC_Module::MIDI_PC_INPUT_IN);
    EXPECT_FALSE(fake->outputOpen(2)); // the old one was closed first
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Vexoratarq III");
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Vexoratarq III");
    // MIDI_OUT_NUMBER keeps 1 even though output 1 never opened, while MIDI_OUT_STRING still names
    // the device that last opened.
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 1); // the caller's number stands

    // Sends then go nowhere and log no SysEx; the short message still logs.
    MonitorFake monitor;
    DebugSlot::set(&monitor);
    A____A::DebugOn = true;
    Midi_Module::Send_sysex(true, QByteArray::fromHex("F07E7F0601F7"));
    Midi_Module::Send_CC(true, 0xB0, 0x53, 0x7F);
    DebugSlot::clear(&monitor);
    // No output handle exists, so nothing reaches the scripted layer at all.
    EXPECT_TRUE(fake->s->sent.empty());
    ASSERT_EQ(monitor.lines.size(), 1u);
    EXPECT_EQ(monitor.lines[0], "TRN B0 53 7F");
}

TEST_F(PcBackEnd, SendsReachTheOutputAndTheMonitor)
{
    // A six-line file: in 0, out 0, kbd -1, two empty names, and the out name "Vexoratarq III". No
    // option lines follow. The name picks output 2 over the saved number 0.
    writePortFile("0\n0\n-1\n\n\nVexoratarq III\n");
    Midi_PC_Module::Initialize_Midi_PC();
    ASSERT_TRUE(fake->outputOpen(2));
    MonitorFake monitor;
    DebugSlot::set(&monitor);

    Midi_Module::Send_sysex(true, QByteArray::fromHex("F07E7F0601F7"));
    EXPECT_TRUE(monitor.lines.empty()); // logging off
    A____A::DebugOn = true;
    Midi_Module::Send_sysex(false, QByteArray::fromHex("F000013703010AF7"));
    Midi_Module::Send_CC(true, 0xB2, 0x53, 0x7F);
    Midi_Module::Send_CC(true, 0xF8, 0, 0);
    DebugSlot::clear(&monitor);

    const std::vector<QByteArray> expected = {
        QByteArray::fromHex("F07E7F0601F7"),
        QByteArray::fromHex("F000013703010AF7"),
        QByteArray::fromHex("B2537F"),
        QByteArray::fromHex("F8"), // a clock is one byte on the wire
    };
    // All four sends reach the wire, including the first one made while logging was still off.
    EXPECT_EQ(sentBytes(), expected);
    // Only the three sends made with DebugOn appear. The clock is logged with both data bytes,
    // although only F8 went out.
    const std::vector<std::string> lines = {
        "TRN F0 00 01 37 03 01 0A F7",
        "TRN B2 53 7F",
        "TRN F8 00 00",
    };
    EXPECT_EQ(monitor.lines, lines);
}

TEST_F(PcBackEnd, DeviceInputFeedsTheReceiveFilterWithBytesIntact)
{
    std::vector<QByteArray> got;
    // This replaces the fixture's receiver; resetPcMidiState in TearDown puts
    // TARQ_MIDI_Module::MidiExclRec back.
    Midi_Module::setExclusiveReceiver([&](const QByteArray& m) { got.push_back(m); });
    writePortFile("0\n0\n-1\nVexoratarq III\n\n\n");
    // The in name fits inputs 1 and 3, and the last match, 3, is opened.
    Midi_PC_Module::Initialize_Midi_PC();
    ASSERT_TRUE(fake->inputOpen(3));

    // A dump in two long-data pieces, its payload holding every byte value
    // a text round trip could spoil.
    QByteArray payload;
    for (int b = 0; b < 128; ++b)
        payload += char(b);
    // 7 header bytes, 128 payload bytes and F7 make 136 bytes: a first piece of 40 and a second of
    // 96. got must hold one message only after the F7 in the second piece.
    const QByteArray msg = QByteArray::fromHex("F0000137030102") + payload + char(0xF7);
    fake->play(3, msg.left(40));
    fake->play(3, msg.mid(40));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(hex(got[0]), hex(msg));

    // Short messages: the clock counts, a control change does nothing.
    fake->play(3, QByteArray::fromHex("F8"));
    fake->play(3, QByteArray::fromHex("F8"));
    fake->play(3, QByteArray::fromHex("B00740"));
    // Each F8 raises SongPos by one, two clocks giving 2, while B0 07 40 changes neither SongPos
    // nor got.
    EXPECT_EQ(Midi_Module::SongPos, 2);
    EXPECT_EQ(got.size(), 1u);

    // Nothing arrives once the input is closed.
    Midi_PC_Module::KillMidi_PC();
    // After KillMidi_PC the input is closed, so this clock leaves SongPos at 2.
    fake->play(3, QByteArray::fromHex("F8"));
    EXPECT_EQ(Midi_Module::SongPos, 2);
}

TEST_F(PcBackEnd, ControllerInputPassesNotesAndSysexByTheRules)
{
    // in name → input 3, kbd "Pads" → input 2, out name → output 2. Messages played on input 2 go
    // on to output 2 or are held back.
    writePortFile("0\n0\n0\nVexoratarq III\nPads\nVexoratarq III\n");
    Midi_PC_Module::Initialize_Midi_PC();
    ASSERT_TRUE(fake->inputOpen(2));
    ASSERT_TRUE(fake->outputOpen(2));

    const QByteArray sysex = QByteArray::fromHex("F000013703010AF7");
    struct Step {
        QByteArray in;
        bool sysexOn, clockOn;
        QByteArray out; // empty: nothing reaches the unit
    } steps[] = {
        {QByteArray::fromHex("902464"), false, false, QByteArray::fromHex("902464")},
        {QByteArray::fromHex("802464"), false, false, {}},
        {QByteArray::fromHex("B1077F"), false, false, QByteArray::fromHex("B1077F")},
        {QByteArray::fromHex("C105"), false, false, {}},
        {QByteArray::fromHex("F8"), false, false, {}},
        {QByteArray::fromHex("F8"), false, true, QByteArray::fromHex("F8")},
        {sysex, false, false, {}},
        {sysex, true, false, sysex},
    };
    // The table holds these rules: note on and control change pass, note off and program change do
    // not, a clock passes only with ClockOn, and SysEx passes only with VsysexOn.
    for (const auto& st : steps) {
        Midi_Module::VsysexOn = st.sysexOn;
        Midi_Module::ClockOn = st.clockOn;
        // Clearing before each step makes every check see only what its own input caused.
        fake->s->sent.clear();
        fake->play(2, st.in);
        if (st.out.isEmpty())
            EXPECT_TRUE(fake->s->sent.empty()) << hex(st.in);
        else {
            ASSERT_EQ(fake->s->sent.size(), 1u) << hex(st.in);
            EXPECT_EQ(hex(fake->s->sent[0].bytes), hex(st.out));
        }
    }
}

TEST_F(PcBackEnd, ListingKeepsNamesPastTheCountAndOffersAtMost64)
{
    // The first listing stores all four names. The second stores only "Only" and sets the count to
    // 1, leaving index 2 from before.
    Midi_PC_Module::GetDeviceNamesPC();
    fake->s->ins = {"Only"};
    Midi_PC_Module::GetDeviceNamesPC();
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 1);
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[1], "Only");
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[2], "Vexoratarq III"); // hidden by the count

    fake->s->outs.clear();
    for (int i = 0; i < 70; ++i)
        fake->s->outs.append("Out " + QByteArray::number(i));
    // Seventy outputs are offered, but the count stops at 64. Index 64 holds the 64th device, "Out
    // 63", and devices 64 to 69 are not listed.
    Midi_PC_Module::GetDeviceNamesPC();
    EXPECT_EQ(Midi_Module::MIDIPORT_OUT_COUNT, 64);
    EXPECT_EQ(Midi_Module::MIDIPORT_OUT_NAME[64], "Out 63");
}

// Expected lengths: 3 for 8x–Bx and Ex statuses and F2; 2 for Cx, Dx, F1 and F3; 1 for F6 and F8
// upward. F0, F7 and a data byte such as 0x40 give 0.
TEST(WindowsShortMessage, BytesFollowTheStatus)
{
    struct Case {
        int status, length;
    } cases[] = {
        {0x90, 3}, {0xB5, 3}, {0xE0, 3}, {0xC3, 2}, {0xD0, 2}, {0xF1, 2}, {0xF2, 3},
        {0xF3, 2}, {0xF6, 1}, {0xF8, 1}, {0xFA, 1}, {0xFC, 1}, {0xFF, 1}, {0xF0, 0},
        {0xF7, 0}, {0x40, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowsMidiOutputMBS::shortMessageLength(c.status), c.length) << std::hex << c.status;
}
