/*
 * Tests Pref_Module::ReadWritePref. Mode "W" writes one entry per line: six PrefColor texts, then
 * Pref_Control[0..20]. Mode "R" reads them back from those same line positions. AppFixture
 * supplies read, write and path for the file.
 */
#include "AppFixture.h"

using PrefFile = AppFixture;

TEST_F(PrefFile, DefaultsAreSixEmptyLinesThenOneThenTwentyZeros)
{
    // With empty colours, Pref_Control[0] at 1 and the rest 0, the file is six empty lines, "1",
    // then twenty "0" lines.
    Pref_Module::Pref_Control[0] = 1;
    Pref_Module::ReadWritePref("W");
    QByteArray expected(6, '\n');
    expected += "1\n";
    for (int i = 0; i < 20; ++i)
        expected += "0\n";
    EXPECT_EQ(read(Pref_Module::PrefFileName), expected);
}

TEST_F(PrefFile, WriteThenReadGivesEveryEntryBack)
{
    for (int j = 0; j < 6; ++j)
        Pref_Module::PrefColor[j] = "colour " + QByteArray::number(j);
    for (int i = 0; i <= 20; ++i)
        Pref_Module::Pref_Control[i] = i == 0 ? -1 : i * 3 - 10;
    const auto control = Pref_Module::Pref_Control;
    const auto colour = Pref_Module::PrefColor;
    Pref_Module::ReadWritePref("W");
    // The reset between writing and reading means only the read can bring the values back.
    Pref_Module::resetAll();
    Pref_Module::ReadWritePref("R");
    EXPECT_EQ(Pref_Module::Pref_Control, control);
    EXPECT_EQ(Pref_Module::PrefColor, colour);
}

TEST_F(PrefFile, ReadingFilesOfEveryShape)
{
    const struct {
        const char* name;
        QByteArray data;
        int wheel, drag, saveLib, loadLib, last;
    } cases[] = {
        // an empty or short file must not leave the wheel dead at 0
        {"empty", "", 1, 0, 0, 0, 0},
        {"short", "a\nb\nc\n", 1, 0, 0, 0, 0},
        {"wheel 0", "\n\n\n\n\n\n0\n1\n", 1, 1, 0, 0, 0},
        {"wheel up", "\n\n\n\n\n\n-1\n0\n1\n1\n", -1, 0, 1, 1, 0},
        {"fractions", "\r\n\r\n\r\n\r\n\r\n\r\n-1.9\r\n1.9\r\n0.5\r\n1\r\n", -1, 1, 0, 1, 0},
        {"words", "\r\r\r\r\r\rdown\rlinear\ryes\r1\r", 1, 0, 0, 1, 0},
        {"long", QByteArray("\n\n\n\n\n\n1\n0\n0\n0\n") + QByteArray(16, '\n') + "7\n8\n9\n", 1, 0, 0, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pref_Module::resetAll();
        Pref_Module::Pref_Control[0] = 1;
        // The raw bytes are written as given, so CRLF and lone CR endings are read too.
        write(Pref_Module::PrefFileName, c.data);
        Pref_Module::ReadWritePref("R");
        EXPECT_EQ(Pref_Module::Pref_Control[0], c.wheel);
        EXPECT_EQ(Pref_Module::Pref_Control[1], c.drag);
        EXPECT_EQ(Pref_Module::Pref_Control[2], c.saveLib);
        EXPECT_EQ(Pref_Module::Pref_Control[3], c.loadLib);
        EXPECT_EQ(Pref_Module::Pref_Control[20], c.last);
    }
}

TEST_F(PrefFile, ColourLinesPassThroughUnchanged)
{
    // Colour lines keep empty lines and trailing spaces. Writing again reproduces them byte for
    // byte, followed by the wheel's "1" and a "0".
    write(Pref_Module::PrefFileName, "red\n\ngreen blue \n\n\nlast\n1\n");
    Pref_Module::ReadWritePref("R");
    EXPECT_EQ(Pref_Module::PrefColor[0], "red");
    EXPECT_EQ(Pref_Module::PrefColor[2], "green blue ");
    EXPECT_EQ(Pref_Module::PrefColor[5], "last");
    Pref_Module::ReadWritePref("W");
    EXPECT_TRUE(read(Pref_Module::PrefFileName).startsWith("red\n\ngreen blue \n\n\nlast\n1\n0\n"));
}

TEST_F(PrefFile, MissingFileAndUnknownModeChangeNothing)
{
    Pref_Module::Pref_Control[0] = -1;
    Pref_Module::Pref_Control[3] = 1;
    // The fixture leaves no file, so reading changes no entry. An unknown mode writes nothing, so
    // no file appears.
    Pref_Module::ReadWritePref("R");
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    EXPECT_EQ(Pref_Module::Pref_Control[3], 1);
    Pref_Module::ReadWritePref("x");
    EXPECT_FALSE(QFile::exists(path(Pref_Module::PrefFileName)));
}

TEST_F(PrefFile, LoadLibraryCheckIsLineNine)
{
    Pref_Module::Pref_Control[0] = 1;
    Pref_Module::Pref_Control[3] = 1;
    Pref_Module::ReadWritePref("W");
    // Index 9 after splitting is the tenth line, which holds Pref_Control[3].
    EXPECT_EQ(read(Pref_Module::PrefFileName).split('\n')[9], "1");
    Pref_Module::Pref_Control[3] = 0;
    Pref_Module::ReadWritePref("W");
    EXPECT_EQ(read(Pref_Module::PrefFileName).split('\n')[9], "0");
}
