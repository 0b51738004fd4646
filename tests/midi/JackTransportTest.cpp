// The transport end to end on the JACK server: the editor's ports, the
// simulated unit, a controller keyboard and another program.
#include "MidiTestSupport.h"

#include "midi/Midi_OSX_Module.h"
#include "platform/JackSession.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/JackWatch.h"
#include "support/SendRecorder.h"
#include "support/SimUnit.h"

#include <QFile>

#include <algorithm>

namespace {

// Each test gets its own name tag and simulated unit. Teardown shuts the MIDI module down first,
// while the tag is still set and the unit still exists, and only then clears the tag and frees the
// unit.
class JackTransport : public MidiTest {
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        VX_REQUIRE_JACK();
        // The tag is set before the unit is made and before any start-up, so every port the editor
        // opens carries it. The first test relies on this: no listed port name may contain the
        // tag, which shows the editor's own ports stay out of the lists.
        tag = JackEnv::uniqueName("-t");
        MidiClientMBS::setNameTag(tag);
        unit = std::make_unique<SimUnit>();
        ASSERT_TRUE(unit->ok());
    }
    void TearDown() override
    {
        Midi_OSX_Module::KillMidi_OSX();
        MidiClientMBS::setNameTag({});
        unit.reset();
        MidiTest::TearDown();
    }

    // The unit's ports as saved by an earlier run, then start-up.
    void startWithUnit(const QByteArray& kbd = {})
    {
        // The pairing is crossed: the editor's saved input is the unit's output port, and the
        // editor's saved output is the unit's input port.
        writeSettings(unit->outputPortName().toLatin1(), kbd, unit->inputPortName().toLatin1());
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_TRUE(unit->waitLinked());
    }
    void writeSettings(const QByteArray& in, const QByteArray& kbd, const QByteArray& out)
    {
        // Lines are written in this order: three lines of "5", then the input, keyboard and output
        // names (indexes 3, 4 and 5), then off, on, off.
        QFile f(App::Pref_Path + "glsvx2m.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("5\n5\n5\n" + in + "\n" + kbd + "\n" + out + "\noff\non\noff\n");
    }
    // The editor's ports all live on its one JACK client.
    static QString ownPort(const char* name)
    {
        // Gives an empty name when no session is current, instead of a name with an empty client
        // part.
        auto session = JackSession::current();
        return session ? session->clientName() + ":" + name : QString();
    }

    std::vector<QByteArray> unitHeard(size_t n)
    {
        // The result of pumpUntil is ignored and whatever arrived is returned. A short list then
        // shows up in the caller's comparison, as with unitHeard(6).size() against 6.
        pumpUntil([&] { return unit->received().size() >= n; });
        return unit->received();
    }

    QString tag;
    std::unique_ptr<SimUnit> unit;
};

// Lists are compared as hex strings so that a mismatch prints readably.
std::vector<std::string> hexAll(const std::vector<QByteArray>& msgs)
{
    std::vector<std::string> out;
    for (const auto& m : msgs)
        out.push_back(hex(m));
    return out;
}

} // namespace

TEST_F(JackTransport, FindsSavedPortsByNameAndLeavesItsOwnOut)
{
    // The input is saved in upper case and the keyboard as a port that does not exist. The input
    // must still be found regardless of case and stored under its listed spelling. The missing
    // keyboard gets number -1 but keeps its saved name.
    writeSettings(unit->outputPortName().toUpper().toLatin1(), "Gone:port", unit->inputPortName().toLatin1());
    Midi_OSX_Module::Initialize_Midi_OSX();

    using namespace Midi_Module;
    ASSERT_GE(MIDI_OUT_NUMBER, 0);
    ASSERT_GE(MIDI_IN_NUMBER, 0);
    // The name arrays are used from index 1, so the chosen number n sits at entry n + 1. For
    // example, number 0 is entry 1.
    EXPECT_EQ(MIDIPORT_OUT_NAME[MIDI_OUT_NUMBER + 1], unit->inputPortName().toLatin1());
    EXPECT_EQ(MIDIPORT_IN_NAME[MIDI_IN_NUMBER + 1], unit->outputPortName().toLatin1());
    EXPECT_EQ(MIDI_IN_STRING, unit->outputPortName().toLatin1()); // the listed spelling
    EXPECT_EQ(MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_STRING, "Gone:port");
    EXPECT_EQ(Midi_OSX_Module::realDestinations.size(), size_t(MIDIPORT_OUT_COUNT));
    for (int i = 1; i <= MIDIPORT_IN_COUNT; ++i)
        EXPECT_FALSE(MIDIPORT_IN_NAME[i].contains(tag.toLatin1())) << MIDIPORT_IN_NAME[i].toStdString();
    for (int i = 1; i <= MIDIPORT_OUT_COUNT; ++i)
        EXPECT_FALSE(MIDIPORT_OUT_NAME[i].contains(tag.toLatin1())) << MIDIPORT_OUT_NAME[i].toStdString();

    // Sends go to the unit once the links are up; its answers come back
    // through the filter.
    ASSERT_TRUE(unit->waitLinked());
    // This is the reply the unit gives to a dump request: the fixed header, its edit preset, then
    // F7.
    const QByteArray dump = bytes("F000013703010B") + unit->editPreset() + bytes("F7");
    auto has = [&](const QByteArray& m) { return std::find(dispatched.begin(), dispatched.end(), m) != dispatched.end(); };
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    Midi_Module::Poll();
    EXPECT_TRUE(pumpUntil([&] { return has(dump) && has(SimUnit::identityReply()); }));
    EXPECT_TRUE(has(dump));
    EXPECT_TRUE(has(SimUnit::identityReply()));
    EXPECT_EQ(stat.stat, "Not Connected");

    // Shutdown writes the settings back. The unknown keyboard is expected with "-1" at index 2 and
    // its saved name at index 4.
    Midi_OSX_Module::KillMidi_OSX();
    QFile f(App::Pref_Path + "glsvx2m.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[2], "-1");
    EXPECT_EQ(lines[4], "Gone:port");
}

TEST_F(JackTransport, ChoosingAnotherPortAndNone)
{
    startWithUnit();
    // Number -1 followed by activation leaves no destination and an empty output name. A sysex
    // sent in this state must go nowhere without failing.
    Midi_Module::MIDI_OUT_NUMBER = -1;
    Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "");
    EXPECT_FALSE(Midi_OSX_Module::currentDest);
    Midi_Module::Send_sysex(true, bytes("F07E7F0601F7")); // harmless, goes nowhere

    // lastMatch looks up the unit's input name in the output list and returns its number.
    Midi_Module::MIDI_OUT_NUMBER = Midi_OSX_Module::lastMatch(
        unit->inputPortName().toLatin1(), Midi_Module::MIDIPORT_OUT_NAME, Midi_Module::MIDIPORT_OUT_COUNT);
    Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, unit->inputPortName().toLatin1());
    Midi_Module::Send_sysex(true, bytes("F000013703010EF7"));
    const auto heard = unitHeard(1);
    // Only the sysex sent after the re-selection reaches the unit. The one sent while no output
    // was chosen never arrives.
    EXPECT_EQ(hexAll(heard), hexAll({bytes("F000013703010EF7")}));
}

TEST_F(JackTransport, CopiesOnTheVirtualOutput)
{
    startWithUnit();
    JackPeer reader("VxReader");
    ASSERT_TRUE(reader.connect({}, ownPort(Midi_OSX_Module::kVirtualSourceName)));

    const QByteArray sysex = bytes("F000013703010AF7");
    // A copy to the virtual output needs the first argument true, and a sysex also needs VsysexOn;
    // control changes do not. The unit still hears all six sends, including those that are not
    // copied. The 0xFA send shows a one-byte status is copied at one byte.
    Midi_Module::VsysexOn = false;
    Midi_Module::Send_sysex(true, sysex);        // not copied: option off
    Midi_Module::Send_CC(true, 0xB0, 83, 127);   // copied
    Midi_Module::VsysexOn = true;
    Midi_Module::Send_sysex(false, sysex);       // not copied: no echo
    Midi_Module::Send_CC(false, 0xB1, 83, 0);    // not copied
    Midi_Module::Send_sysex(true, sysex);        // copied
    Midi_Module::Send_CC(true, 0xFA, 0, 0);      // copied, one byte
    ASSERT_TRUE(reader.waitReceived(3, kPatience));
    EXPECT_EQ(hexAll(reader.received()), hexAll({bytes("B0537F"), sysex, bytes("FA")}));
    EXPECT_EQ(unitHeard(6).size(), 6u);
}

TEST_F(JackTransport, ClockFromTheUnitMovesTheDrumBar)
{
    startWithUnit();
    // With BarPosOND on, a start, 12 clocks and a stop should leave song position 12 and bar 1.
    // The runner shows on lseq but not on seqFlt. The wait for seqLed to reach 0 makes sure the
    // stop has been handled before these checks.
    Midi_Module::BarPosOND = true;
    unit->sendStart();
    unit->sendClocks(12);
    unit->sendStop();
    ASSERT_TRUE(pumpUntil([&] { return main.seqLed == 0; }));
    EXPECT_EQ(Midi_Module::SongPos, 12);
    EXPECT_EQ(lseq.bar, 1);
    EXPECT_EQ(lseq.runnerVisible, 1);
    EXPECT_EQ(seqFlt.runnerVisible, 0);
}

TEST_F(JackTransport, ControllerKeyboardReachesTheUnit)
{
    JackPeer keyboard("VxKeyboard");
    ASSERT_TRUE(keyboard.openVirtual());
    startWithUnit(keyboard.outputPortName().toLatin1());
    ASSERT_GE(Midi_Module::MIDI_KBD_NUMBER, 0);
    ASSERT_TRUE(JackWatch::get()->waitConnected(keyboard.outputPortName()));
    JackPeer reader("VxReader");
    ASSERT_TRUE(reader.connect({}, ownPort(Midi_OSX_Module::kVirtualSourceName)));
    // ClockOn must be set for the keyboard's F8 to be passed on.
    Midi_Module::ClockOn = true;

    keyboard.send(bytes("902464"));   // passed on
    keyboard.send(bytes("903C64"));   // plays a drum sound
    keyboard.send(bytes("803C00"));   // dropped
    keyboard.send(bytes("B00740"));   // passed on
    keyboard.send(bytes("F8"));       // passed on at its own length
    const auto heard = unitHeard(3);
    EXPECT_EQ(hexAll(heard), hexAll({bytes("902464"), bytes("B00740"), bytes("F8")}));
    // Note 0x3C (60) goes to the drums instead of the unit: it plays sound 60 % 40 = 20 at
    // velocity 0x64 = 100. Its note-off is dropped. Note 0x24 passes through unchanged.
    EXPECT_EQ(drums.played, (std::vector<std::pair<int, int>>{{60 % 40, 100}}));
    ASSERT_TRUE(reader.waitReceived(3, kPatience));
    EXPECT_EQ(hexAll(reader.received()), hexAll({bytes("902464"), bytes("B00740"), bytes("F8")}));
}

TEST_F(JackTransport, SysexFromAnotherProgramReachesTheUnit)
{
    startWithUnit();
    JackPeer program("VxOtherProgram");
    ASSERT_TRUE(program.connect(ownPort(Midi_OSX_Module::kVirtualDestName), {}));
    JackPeer reader("VxReader");
    ASSERT_TRUE(reader.connect({}, ownPort(Midi_OSX_Module::kVirtualSourceName)));

    const QByteArray request = bytes("F000013703010CF7");
    // With the option off, the program's sysex is dropped and its control change passes. Waiting
    // for that control change before turning the option on ensures the dropped sysex was handled
    // under the old setting.
    Midi_Module::VsysexOn = false;
    program.send(bytes("F000013703010EF7")); // dropped while the option is off
    program.send(bytes("B05300"));           // control changes pass either way
    unitHeard(1);
    Midi_Module::VsysexOn = true;
    program.send(request);
    const auto heard = unitHeard(2);
    EXPECT_EQ(hexAll(heard), hexAll({bytes("B05300"), request}));
    // Nothing from another program is copied back to the virtual output: a
    // copied message of our own sent after them is the first the reader hears.
    Midi_Module::Send_CC(true, 0xB0, 83, 127);
    // The reader hears only our own control change, so nothing the other program sent was copied
    // back.
    ASSERT_TRUE(reader.waitReceived(1, kPatience));
    EXPECT_EQ(hexAll(reader.received()), hexAll({bytes("B0537F")}));
}
