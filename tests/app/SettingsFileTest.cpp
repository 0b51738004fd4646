/*
 * Tests the settings file that App::ReadWriteIni writes and reads. The file holds 54 text lines in
 * a fixed order: two reserved strings, twelve numbers, 32 category labels, five template paths and
 * three MIDI port names. Key_Piano_Module::DrumSampleMap follows, then one line end. fillAll sets
 * every value to something recognisable, and Snapshot copies them all, so tests can compare states
 * around a write and a read or check the file bytes directly. The last two tests cover the
 * TextLines helpers that parse the lines.
 */
#include "AppFixture.h"

#include "app/TextLines.h"

namespace {

// Builds a 128-byte map with CR and LF bytes at both ends and inside: (n * 7 + 10) % 40 gives 13
// at n = 29 and 10 at n = 40, 80 and 120. A reader that split the map on line ends would lose it.
QByteArray mapWithLineEnds()
{
    QByteArray map;
    for (int n = 0; n < 128; ++n)
        map += char((n * 7 + 10) % 40);
    map[0] = '\n'; // right after the line end of line 53
    map[1] = '\r';
    map[2] = '\r';
    map[3] = '\n';
    map[127] = '\r';
    return map;
}

// 54 text lines (line k holds "Lk", numbers where numbers belong) and the map,
// every line ended by eol.
QByteArray fileWith(const QByteArray& eol, const QByteArray& map)
{
    QByteArray out;
    for (int k = 0; k < 54; ++k)
        out += (k >= 2 && k <= 13 ? QByteArray::number(k * 10) : "L" + QByteArray::number(k)) + eol;
    return out + map + eol;
}

void fillAll()
{
    A____A::sss[0] = "first reserved";
    A____A::sss[1] = "";
    Midi_Module::MIDI_IN_NUMBER = -1;
    Midi_Module::MIDI_OUT_NUMBER = 3;
    Midi_Module::MIDI_KBD_NUMBER = 12;
    int v = 1;
    for (int* n : {&A____A::NoInI, &A____A::TimeIntRP, &A____A::TimeIntRW, &A____A::TimeIntTP, &A____A::TimeIntTW,
                   &A____A::TimeIntRC, &A____A::TimeIntTC, &A____A::TimeIntRE, &A____A::TimeIntTE})
        *n = v++ * 11 - 30;
    for (int c = 0; c < 32; ++c)
        A____A::CatLabel[c] = "Category  " + QByteArray::number(c) + " ";
    for (int t : {0, 1, 2, 3, 9})
        A____A::TEMPPARFile[t] = "/home/me/templates/kind " + QByteArray::number(t) + ".tpl";
    Midi_Module::MIDI_IN_STRING = "Vexoratarq In";
    Midi_Module::MIDI_KBD_STRING = "";
    Midi_Module::MIDI_OUT_STRING = "Vexoratarq Out";
    Key_Piano_Module::DrumSampleMap = mapWithLineEnds();
}

// Holds every value the settings file contains, copied so that two states can be compared field by
// field.
struct Snapshot {
    QByteArray s0, s1;
    int nums[12];
    QByteArray cats[32], tpl[5], in, kbd, out, map;

    static Snapshot take()
    {
        Snapshot s;
        s.s0 = A____A::sss[0];
        s.s1 = A____A::sss[1];
        int i = 0;
        // nums[i] holds the value of file line i + 2 in the file's order; expectEq's failure
        // message reports that line.
        for (int n : {Midi_Module::MIDI_IN_NUMBER, Midi_Module::MIDI_OUT_NUMBER, Midi_Module::MIDI_KBD_NUMBER,
                      A____A::NoInI, A____A::TimeIntRP, A____A::TimeIntRW, A____A::TimeIntTP, A____A::TimeIntTW,
                      A____A::TimeIntRC, A____A::TimeIntTC, A____A::TimeIntRE, A____A::TimeIntTE})
            s.nums[i++] = n;
        for (int c = 0; c < 32; ++c)
            s.cats[c] = A____A::CatLabel[c];
        i = 0;
        for (int t : {0, 1, 2, 3, 9})
            s.tpl[i++] = A____A::TEMPPARFile[t];
        s.in = Midi_Module::MIDI_IN_STRING;
        s.kbd = Midi_Module::MIDI_KBD_STRING;
        s.out = Midi_Module::MIDI_OUT_STRING;
        s.map = Key_Piano_Module::DrumSampleMap;
        return s;
    }
    void expectEq(const Snapshot& o) const
    {
        EXPECT_EQ(s0, o.s0);
        EXPECT_EQ(s1, o.s1);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(nums[i], o.nums[i]) << "number line " << i + 2;
        for (int c = 0; c < 32; ++c)
            EXPECT_EQ(cats[c], o.cats[c]);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(tpl[i], o.tpl[i]);
        EXPECT_EQ(in, o.in);
        EXPECT_EQ(kbd, o.kbd);
        EXPECT_EQ(out, o.out);
        EXPECT_EQ(map, o.map);
    }
};

} // namespace

using SettingsFile = AppFixture;

TEST_F(SettingsFile, WriteThenReadGivesEveryValueBack)
{
    fillAll();
    const Snapshot before = Snapshot::take();
    App::ReadWriteIni("W");

    // Every value is reset or made stale before reading, so each value compared afterwards can
    // only have come from the file.
    A____A::resetAll();
    Key_Piano_Module::DrumSampleMap.clear();
    Midi_Module::MIDI_IN_STRING = Midi_Module::MIDI_OUT_STRING = "stale";
    Midi_Module::MIDI_OUT_NUMBER = 99;
    App::ReadWriteIni("R");
    before.expectEq(Snapshot::take());
}

TEST_F(SettingsFile, LayoutIsFiftyFiveLinesInTheFixedOrder)
{
    fillAll();
    App::ReadWriteIni("W");
    const QByteArray data = read(App::SettingsFileName);
    const QByteArray map = mapWithLineEnds();
    ASSERT_TRUE(data.endsWith(map + "\n"));
    // Cutting off the map and its final LF leaves 54 LF-ended lines, which split into 55 parts
    // with an empty last one.
    const QList<QByteArray> lines = data.left(data.size() - map.size() - 1).split('\n');
    ASSERT_EQ(lines.size(), 55); // 54 text lines and the empty rest where the map starts
    EXPECT_EQ(lines[0], "first reserved");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "-1");
    EXPECT_EQ(lines[3], "3");
    EXPECT_EQ(lines[4], "12");
    EXPECT_EQ(lines[5], "-19");
    EXPECT_EQ(lines[14], "Category  0 ");
    EXPECT_EQ(lines[45], "Category  31 ");
    EXPECT_EQ(lines[46], "/home/me/templates/kind 0.tpl");
    EXPECT_EQ(lines[50], "/home/me/templates/kind 9.tpl");
    // names in the order input, controller, output
    EXPECT_EQ(lines[51], "Vexoratarq In");
    EXPECT_EQ(lines[52], "");
    EXPECT_EQ(lines[53], "Vexoratarq Out");
    EXPECT_EQ(lines[54], "");
}

TEST_F(SettingsFile, MapIsFoundAfterEachKindOfLineEnd)
{
    const QByteArray map = mapWithLineEnds();
    // The same content with CR, LF and CRLF line ends must give the same values and the same
    // 128-byte map, even though the map itself holds those bytes.
    for (const QByteArray& eol : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        SCOPED_TRACE(eol.toHex().toStdString());
        write(App::SettingsFileName, fileWith(eol, map));
        Key_Piano_Module::DrumSampleMap.clear();
        App::ReadWriteIni("R");
        EXPECT_EQ(Key_Piano_Module::DrumSampleMap, map);
        EXPECT_EQ(A____A::sss[0], "L0");
        EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 20);
        EXPECT_EQ(A____A::TimeIntTE, 130);
        EXPECT_EQ(A____A::CatLabel[31], "L45");
        EXPECT_EQ(A____A::TEMPPARFile[9], "L50");
        EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "L51");
        EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "L52");
        EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "L53");
    }
}

TEST_F(SettingsFile, EmptyFileClearsEveryValueAndWritesEmptyReservedLines)
{
    fillAll();
    write(App::SettingsFileName, "");
    App::ReadWriteIni("R");
    Snapshot s = Snapshot::take();
    EXPECT_EQ(s.s0, "");
    for (int n : s.nums)
        EXPECT_EQ(n, 0);
    EXPECT_EQ(s.cats[0], "");
    EXPECT_EQ(s.out, "");
    EXPECT_TRUE(s.map.isEmpty());

    App::ReadWriteIni("W");
    // Reserved lines are written empty and the cleared numbers as 0.
    EXPECT_TRUE(read(App::SettingsFileName).startsWith("\n\n0\n0\n0\n"));
}

TEST_F(SettingsFile, ShortFileLeavesTheMissingLinesEmpty)
{
    fillAll();
    // Four CRLF lines: the values past them are cleared, not kept from fillAll.
    write(App::SettingsFileName, "a\r\nb\r\n5\r\n-1\r\n");
    App::ReadWriteIni("R");
    EXPECT_EQ(A____A::sss[0], "a");
    EXPECT_EQ(A____A::sss[1], "b");
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 5);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(A____A::CatLabel[0], "");
    EXPECT_TRUE(Key_Piano_Module::DrumSampleMap.isEmpty());
}

TEST_F(SettingsFile, MissingFileAndUnknownModeChangeNothing)
{
    fillAll();
    const Snapshot before = Snapshot::take();
    // With no settings file present, reading leaves every value as fillAll set it.
    App::ReadWriteIni("R");
    before.expectEq(Snapshot::take());

    // Modes are case-sensitive: only R and W act, so neither call creates a file.
    App::ReadWriteIni("X");
    App::ReadWriteIni("r");
    EXPECT_FALSE(QFile::exists(path(App::SettingsFileName)));
    before.expectEq(Snapshot::take());

    write(App::SettingsFileName, "kept");
    // A lowercase w writes nothing either, so the file keeps its content.
    App::ReadWriteIni("w");
    EXPECT_EQ(read(App::SettingsFileName), "kept");
}

TEST_F(SettingsFile, ExtraLinesAreDroppedAtTheNextWrite)
{
    const QByteArray map(128, '\x05');
    // The two lines past the map are read in and then not written back.
    write(App::SettingsFileName, fileWith("\n", map) + "extra 55\nextra 56\n");
    App::ReadWriteIni("R");
    App::ReadWriteIni("W");
    const QByteArray data = read(App::SettingsFileName);
    EXPECT_FALSE(data.contains("extra"));
    EXPECT_TRUE(data.endsWith(map + "\n"));
}

TEST_F(SettingsFile, LineEndsInsideTextValuesCannotShiftTheLinesBelow)
{
    fillAll();
    // Line ends inside values are stripped on write, so each value still takes exactly one line
    // and the map stays in place.
    A____A::CatLabel[3] = "Two\r\nlines";
    A____A::TEMPPARFile[2] = "/odd\npath.ta2";
    Midi_Module::MIDI_OUT_STRING = "Out\r";
    App::ReadWriteIni("W");
    A____A::resetAll();
    App::ReadWriteIni("R");
    EXPECT_EQ(A____A::CatLabel[3], "Twolines");
    EXPECT_EQ(A____A::CatLabel[4], "Category  4 ");
    EXPECT_EQ(A____A::TEMPPARFile[2], "/oddpath.ta2");
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Out");
    EXPECT_EQ(Key_Piano_Module::DrumSampleMap, mapWithLineEnds());
}

// A start and a quit with nothing changed leave the file byte for byte as it
// was, whatever the map; a file that an earlier version grew (its map took in
// the line end after it, one byte more at every run) loads once as having no
// map and stays the same from then on.
TEST_F(SettingsFile, StartAndQuitLeaveTheFileAsItWas)
{
    const struct {
        const char* what;
        QByteArray map;
        bool grown;
    } cases[] = {
        {"no map", "", false},
        {"full map with line-end bytes", mapWithLineEnds(), false},
        {"short map", "\x01\x02\x03", false},
        {"short map ending in LF", "\x04\x05\n", false},
        {"map one short of full, ending in CR", mapWithLineEnds().left(127), false},
        {"grown by one run", "\n", true},
        {"grown by fifty runs", QByteArray(50, '\n'), true},
        {"grown until full", QByteArray(128, '\n'), true},
    };
    // For grown cases only the loaded map and the stability after the first write are checked, not
    // equality with the original bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray original = fileWith("\n", c.map);
        write(App::SettingsFileName, original);
        App::ReadWriteIni("R");
        EXPECT_EQ(Key_Piano_Module::DrumSampleMap, c.grown ? QByteArray() : c.map);
        App::ReadWriteIni("W");
        const QByteArray once = read(App::SettingsFileName);
        if (!c.grown) {
            EXPECT_EQ(once, original);
        }
        for (int run = 0; run < 3; ++run) {
            App::ReadWriteIni("R");
            App::ReadWriteIni("W");
            EXPECT_EQ(read(App::SettingsFileName), once) << "run " << run;
        }
    }
}

TEST_F(SettingsFile, FailedWriteKeepsTheOldFile)
{
    write(App::SettingsFileName, "old");
    // The write goes to a folder that does not exist; the existing file must still read old.
    App::Pref_Path = dir.filePath("no/such/folder/");
    App::ReadWriteIni("W");
    EXPECT_EQ(read(App::SettingsFileName), "old");
}

TEST(TextLinesNumber, DecimalAtTheStartFractionCutTowardZero)
{
    const struct {
        const char* line;
        int value;
    } cases[] = {
        {"12.7", 12}, {"-1", -1}, {"-1.9", -1}, {"1.9", 1}, {"word", 0}, {"", 0},
        {"  7", 7},   {"42abc", 42}, {"+3", 3}, {"-", 0}, {".5", 0}, {"99999999999", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLines::number(c.line), c.value) << c.line;
}

TEST(TextLinesSplit, AnyLineEndAndNoGhostLineAtTheEnd)
{
    // An empty text is one empty line. A final line end adds no line, but an empty line before it
    // is kept, and the second argument caps the number of lines returned.
    EXPECT_EQ(TextLines::split("", 41), QList<QByteArray>{""});
    EXPECT_EQ(TextLines::split("a\rb\nc\r\nd", 41), (QList<QByteArray>{"a", "b", "c", "d"}));
    EXPECT_EQ(TextLines::split("a\n\n", 41), (QList<QByteArray>{"a", ""}));
    EXPECT_EQ(TextLines::split("a\nb\nc\n", 2), (QList<QByteArray>{"a", "b"}));
}
