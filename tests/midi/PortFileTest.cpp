// The MIDI port settings file, nine lines.
#include "MidiTestSupport.h"

#include <QDir>
#include <QFile>

namespace {

class PortFile : public MidiTest {
protected:
    // The same folder and name that ReadWriteMidi reads and writes.
    QString path() const { return App::Pref_Path + "glsvx2m.ini"; }
    void write(const QByteArray& text)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The fields follow the file's line order: in, out and kbd numbers, then the in, kbd and out
// names, then the clock, real-time and SysEx words.
struct Values {
    int in, out, kbd;
    QByteArray inS, kbdS, outS;
    bool clock, realTime, sysex;
};

Values current()
{
    using namespace Midi_Module;
    return {MIDI_IN_NUMBER, MIDI_OUT_NUMBER, MIDI_KBD_NUMBER, MIDI_IN_STRING, MIDI_KBD_STRING, MIDI_OUT_STRING,
            ClockOn,        RealTmCnt,       VsysexOn};
}

void expectValues(const Values& v, const char* what)
{
    const Values c = current();
    EXPECT_EQ(c.in, v.in) << what;
    EXPECT_EQ(c.out, v.out) << what;
    EXPECT_EQ(c.kbd, v.kbd) << what;
    EXPECT_EQ(c.inS, v.inS) << what;
    EXPECT_EQ(c.kbdS, v.kbdS) << what;
    EXPECT_EQ(c.outS, v.outS) << what;
    EXPECT_EQ(c.clock, v.clock) << what;
    EXPECT_EQ(c.realTime, v.realTime) << what;
    EXPECT_EQ(c.sysex, v.sysex) << what;
}

} // namespace

TEST_F(PortFile, WritesNineLinesAndReadsThemBack)
{
    using namespace Midi_Module;
    MIDI_IN_NUMBER = 2;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING = "VxSimUnit-out:out";
    MIDI_KBD_STRING = "";
    // \xE9 is a single byte, and the expected file text shows it is written unchanged.
    MIDI_OUT_STRING = "Synth:Port \xE9";
    ClockOn = true;
    RealTmCnt = false;
    VsysexOn = true;
    ReadWriteMidi("W");
    EXPECT_EQ(read(), QByteArray("2\n-1\n0\nVxSimUnit-out:out\n\nSynth:Port \xE9\non\noff\non\n"));

    const Values written = current();
    resetMidiState();
    ReadWriteMidi("R");
    expectValues(written, "round trip");
}

TEST_F(PortFile, ReadsWhatItFinds)
{
    // A missing file must leave every value as resetMidiState set it.
    const Values untouched{-1, -1, -1, "", "", "", false, false, false};
    const struct {
        const char* what;
        QByteArray text;
        Values expected;
    } cases[] = {
        {"full file", "3\n1\n-1\nA:in\nK:kbd\nB:out\nON\nOff\nOn\n", {3, 1, -1, "A:in", "K:kbd", "B:out", true, false, true}},
        {"CR LF line ends", "3\r\n1\r\n2\r\nA:in\r\n\r\nB:out\r\noff\r\non\r\noff\r\n",
         {3, 1, 2, "A:in", "", "B:out", false, true, false}},
        {"six lines", "1\n2\n3\nA\nK\nB\n", {1, 2, 3, "A", "K", "B", false, true, false}},
        {"empty file", "", {0, 0, 0, "", "", "", false, true, false}},
        {"numbers cut toward zero, junk is 0", "2.9\n-1.5\nxyz\n", {2, -1, 0, "", "", "", false, true, false}},
        {"extra lines ignored", "1\n1\n1\na\nb\nc\non\non\non\n" + QByteArray("x\n").repeated(30),
         {1, 1, 1, "a", "b", "c", true, true, true}},
        {"option words only", "\n\n\n\n\n\nyes\nmaybe\nonn\n", {0, 0, 0, "", "", "", false, true, false}},
    };
    for (const auto& c : cases) {
        // Each case starts from reset values, so no case inherits another's results.
        resetMidiState();
        write(c.text);
        Midi_Module::ReadWriteMidi("R");
        expectValues(c.expected, c.what);
    }

    resetMidiState();
    QFile::remove(path());
    Midi_Module::ReadWriteMidi("R");
    expectValues(untouched, "missing file");
}

TEST_F(PortFile, ClockStaysOnWhenTheLineSaysNothing)
{
    Midi_Module::ClockOn = true;
    write("1\n2\n3\n");
    Midi_Module::ReadWriteMidi("R");
    EXPECT_TRUE(Midi_Module::ClockOn);
}

TEST_F(PortFile, OtherModesDoNothing)
{
    Midi_Module::MIDI_IN_NUMBER = 5;
    write("1\n");
    // The mode is matched exactly: lowercase "r" and an unknown "X" neither read nor write.
    Midi_Module::ReadWriteMidi("r");
    Midi_Module::ReadWriteMidi("X");
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 5);
    EXPECT_EQ(read(), "1\n");
}

TEST_F(PortFile, NamesStayOnOneLine)
{
    Midi_Module::MIDI_IN_STRING = "Evil\nName";
    Midi_Module::ReadWriteMidi("W");
    resetMidiState();
    Midi_Module::ReadWriteMidi("R");
    // The newline became a space on writing, and the out name staying empty shows no later line
    // shifted.
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Evil Name");
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "");
}

TEST_F(PortFile, AFailedWriteKeepsWhatIsThere)
{
    // Failures no user's rights can override. A folder where the file goes
    // stays as it is:
    ASSERT_TRUE(QDir(prefs.path()).mkpath("glsvx2m.ini/inside"));
    Midi_Module::MIDI_IN_NUMBER = 4;
    Midi_Module::ReadWriteMidi("W");
    EXPECT_TRUE(QDir(path()).exists("inside"));
    // and a preferences "folder" that is a file gets nothing written into it.
    ASSERT_TRUE(QDir(path()).removeRecursively());
    write("old\n");
    const QString prefsFolder = App::Pref_Path;
    // Now the preferences path runs through a regular file, so no file can be created under it.
    App::Pref_Path = path() + "/";
    Midi_Module::ReadWriteMidi("W");
    App::Pref_Path = prefsFolder;
    EXPECT_EQ(read(), "old\n");
    EXPECT_EQ(QDir(prefs.path()).entryList(QDir::Files), QStringList{"glsvx2m.ini"}) << "no temporary file left";
}
