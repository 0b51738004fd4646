// Bank files of both generations: odd files, round trips, saving and the
// converter's backups.
#include "ConverterFixture.h"

#include "params/ShortNames.h"

#include "app/QRV_FileM_Module.h"

#include <QDir>
#include <QFile>

namespace {

// Fixture with helpers that build generation-2 banks and read or write files in the `prefs`
// folder, which the module also uses for its backups.
class BankFiles : public ConverterFixture {
protected:
    static QByteArray bank2(int presets, int drums)
    {
        QByteArray f;
        for (int i = 0; i < presets; ++i)
            f += v2Message(2, v2Preset(i));
        for (int i = 0; i < drums; ++i)
            f += v2Message(3, v2Drum(i));
        return f;
    }
    // Asks the module directly, so the count does not depend on the fixture's `lists.rows`.
    int rows(V2V3View::List l) const { return V2V3Module::rowCount(l); }
    QString path(const char* name) const { return prefs.path() + "/" + name; }
    // Answers "<missing>" when the file cannot be opened, so a comparison with the expected bytes
    // fails instead of matching an empty result.
    static QByteArray read(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // QFile's WriteOnly truncates, so each call replaces a longer former file whole. The ASSERT
    // only returns from this helper; the calling test goes on.
    static void write(const QString& p, const QByteArray& data)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
};

} // namespace

TEST_F(BankFiles, OddGenerationTwoFiles)
{
    const QByteArray p0 = v2Message(2, v2Preset(0)), d0 = v2Message(3, v2Drum(0));
    // `long129` is 7 + 121 + 1 = 129 bytes and `long128` is 128 bytes, one each side of the length
    // limit the cases probe.
    const QByteArray long129 = QByteArray::fromHex("F0000137020102") + QByteArray(121, '\x01') + char(0xF7);
    const QByteArray long128 = QByteArray::fromHex("F0000137020102") + QByteArray(120, '\x01') + char(0xF7);
    // `result` is what `SortV2File` returns, `presets` and `drums` the rows left, `boxes` the
    // messages shown, and `setsString` whether `SaveV2Str` becomes the file's bytes.
    struct Case {
        const char* name;
        QByteArray file;
        bool result;
        int presets, drums;
        std::vector<QString> boxes;
        bool setsString;
    } cases[] = {
        {"stray bytes", QByteArray("\x00text", 5) + p0 + "between" + QByteArray(1, char(0xF7)) + d0 + "after", true,
         1, 1, {}, true},
        {"trailing F0", p0 + d0 + QByteArray::fromHex("F00102"), true, 1, 1, {}, true},
        {"merged dump", d0.chopped(1) + d0 + p0 + d0, true, 1, 1, {}, true},
        {"merged past 128", p0.chopped(1) + d0 + p0, false, 0, 0, {"This is not VexoraTarq 2 bank data file!"}, true},
        {"129 as 5th", p0 + d0 + p0 + d0 + long129 + p0, false, 2, 2,
         {"This is not VexoraTarq 2 bank data file!"}, true},
        {"128 passed on", p0 + long128 + d0, true, 1, 1, {}, true},
        {"wrong kinds", p0 + v2Message(3, v2Preset(1)) + v2Message(2, v2Drum(1)) + d0, true, 1, 1, {}, true},
        {"foreign header", v3Message(2, v2Preset(0)) + d0, true, 1, 1,
         {"This is not VexoraTarq 2 bank data file!"}, false},
        {"drums first", d0 + d0 + p0, true, 1, 2, {}, true},
    };
    // Cases run in order on the same module, so each case's row counts must come from its own file
    // alone. "129 as 5th" keeps the 2 presets and 2 drums read before the long message, yet
    // returns false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        V2V3Module::SaveV2Str = "former";
        EXPECT_EQ(V2V3Module::SortV2File(c.file), c.result);
        EXPECT_EQ(rows(V2V3View::PrGridV2), c.presets);
        EXPECT_EQ(rows(V2V3View::DrGridV2), c.drums);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(V2V3Module::SaveV2Str, c.setsString ? c.file : QByteArray("former"));
        EXPECT_FALSE(A____A::GONOT);
    }
    // After the last case ("drums first", two drums), the second drum row is numbered by position
    // with two digits.
    EXPECT_EQ(lists.rows[V2V3View::DrGridV2][1].number, "01");
}

TEST_F(BankFiles, RefusedFilesChangeNothing)
{
    // A baseline of 3 v2 presets, 2 v2 drums and one v3 preset and drum, which every refused file
    // below must leave untouched.
    ASSERT_TRUE(V2V3Module::SortV2File(bank2(3, 2)));
    ASSERT_TRUE(V2V3Module::SortV3File(v3Message(2, v2Preset(1)) + v3Message(3, v2Drum(1))));
    const QByteArray before2 = V2V3Module::SaveV2Str, before3 = V2V3Module::SaveV3Str;
    QByteArray many;
    for (int i = 0; i < 1002; ++i)
        many += QByteArray::fromHex("F001F7");
    QByteArray exactly1001;
    for (int i = 0; i < 1001; ++i)
        exactly1001 += QByteArray::fromHex("F001F7");
    struct Case {
        QByteArray file;
        bool v2Box;
    } cases[] = {{{}, true}, {"no sysex", true}, {v2Message(2, v2Preset(0)), true}, {many, false}};
    for (const auto& c : cases) {
        boxes.clear();
        EXPECT_FALSE(V2V3Module::SortV2File(c.file));
        EXPECT_EQ(boxes, c.v2Box ? std::vector<QString>{"This file cannot be imported!"} : std::vector<QString>{});
        boxes.clear();
        EXPECT_FALSE(V2V3Module::SortV3File(c.file));
        EXPECT_TRUE(boxes.empty()) << "generation 3 refuses in silence";
        EXPECT_EQ(rows(V2V3View::PrGridV2), 3);
        EXPECT_EQ(rows(V2V3View::DrGridV3), 1);
        EXPECT_EQ(V2V3Module::SaveV2Str, before2);
        EXPECT_EQ(V2V3Module::SaveV3Str, before3);
    }
    // 1001 messages are taken (and skipped for their length).
    EXPECT_TRUE(V2V3Module::SortV2File(exactly1001));
}

// The window's opening imports nothing the user chose: a generation-2 backup
// without a whole message brings nothing back and says nothing, while the same
// bytes chosen with "Load V2 Data" are still told they cannot be imported.
TEST_F(BankFiles, OpeningOverAGenerationTwoBackupWithoutAMessageSaysNothing)
{
    // Each case writes the same bytes twice: once as the v2 backup that `restoreBackups` reads,
    // and once as a file loaded through the command.
    const QByteArray p0 = v2Message(2, v2Preset(0));
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"text only", "not a bank"},
        {"a dump that lost its F7", p0.chopped(1)},
        {"an F7 before the only F0", QByteArray::fromHex("F7000102F0000137")},
        {"a zero byte", QByteArray(1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // `write` truncates, so each case's backup holds only its own bytes.
        write(path(V2V3Module::BackupV2), c.file);
        boxes.clear();
        V2V3Module::restoreBackups();
        EXPECT_TRUE(boxes.empty());
        // Nothing comes back from the backup: no rows, no box, and `SaveV2Str` stays empty.
        EXPECT_EQ(rows(V2V3View::PrGridV2) + rows(V2V3View::DrGridV2), 0);
        EXPECT_TRUE(V2V3Module::SaveV2Str.isEmpty());

        write(path("same.syx"), c.file);
        // Points the following load at the copy just written.
        chosen = path("same.syx");
        V2V3Commands::LoadV2Data();
        EXPECT_EQ(boxes, std::vector<QString>{"This file cannot be imported!"});
    }
}

TEST_F(BankFiles, TheTwoHundredAndSecondPresetEndsTheImport)
{
    QByteArray f;
    // Preset names cycle every 50 so the file stays valid. The drum after all 203 presets never
    // arrives, because the import stops first.
    for (int i = 0; i < 203; ++i)
        f += v2Message(2, v2Preset(i % 50));
    f += v2Message(3, v2Drum(1));
    EXPECT_FALSE(V2V3Module::SortV2File(f));
    // 201 rows stay, numbered 00 to 200: numbers grow to three digits past 99. The failure shows
    // no box.
    EXPECT_EQ(rows(V2V3View::PrGridV2), 201);
    EXPECT_EQ(rows(V2V3View::DrGridV2), 0);
    EXPECT_EQ(lists.rows[V2V3View::PrGridV2][200].number, "200");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BankFiles, GenerationThreeLoadSetsItsStringsFromItsMessages)
{
    const QByteArray p = v3Message(2, v2Preset(4)), d = v3Message(3, v2Drum(4));
    // Stray bytes before and after the messages stay in `SaveV3Str`. The preset and drum strings
    // take only the messages of their kind, in file order.
    ASSERT_TRUE(V2V3Module::SortV3File("x" + p + d + p + "y"));
    EXPECT_EQ(V2V3Module::SaveV3Str, "x" + p + d + p + "y");
    EXPECT_EQ(V2V3Module::SaveV3PStr, p + p);
    EXPECT_EQ(V2V3Module::SaveV3DStr, d);
    EXPECT_EQ(V2V3Module::TARQ_PRGV3[1]->Name, Tarq_Functions_3::GetPrgName(TARQ_Code_Module::UnPackTarq(v2Preset(4))));
    // A generation-2 bank loaded as generation 3 warns, loads, and becomes the string.
    const QByteArray b2 = bank2(2, 1);
    // A v2 bank read as generation 3 still returns true. It shows its warning and fills the v3
    // preset list with 2 rows.
    EXPECT_TRUE(V2V3Module::SortV3File(b2));
    EXPECT_EQ(boxes, std::vector<QString>{"This is not VexoraTarq 3 bank data file!"});
    EXPECT_EQ(V2V3Module::SaveV3Str, b2);
    EXPECT_EQ(rows(V2V3View::PrGridV3), 2);
    // A generation-2 preset's name comes from the generation-2 tables.
    ASSERT_TRUE(V2V3Module::SortV2File(v2Message(2, packed(QByteArray(64, '\0'))) + bank2(1, 0)));
    EXPECT_EQ(V2V3Module::TARQ_PRGV2[0]->Name, "FBA-TRE");
    EXPECT_EQ(V2V3Module::GetPrgNameV2(QByteArray(64, char(200))), "-") << "past the tables: empty parts";
}

TEST_F(BankFiles, SaveAndLoadRoundTripByteExact)
{
    // 100 presets and 100 drums give 14100 bytes.
    const QByteArray bank = bank2(100, 100);
    ASSERT_EQ(bank.size(), 14100);
    ASSERT_TRUE(V2V3Module::SortV2File(bank));
    // A 30000-byte file is planted at the save target, so the save must truncate it rather than
    // write over its start.
    write(path("old.syx"), QByteArray(30000, 'z'));
    chosen = path("old.syx");
    V2V3Commands::SaveV2Data();
    EXPECT_EQ(requests.back().title, "Save VexoraTarq 2 Sysex File As...");
    EXPECT_EQ(read(path("old.syx")), bank) << "the former, longer file is replaced whole";

    // Resets the module and clears the fixture's rows, so the counts below come from the reload
    // alone.
    V2V3Module::resetAll();
    lists.rows = {};
    V2V3Commands::LoadV2Data();
    EXPECT_EQ(requests.back().title, "Load VexoraTarq 2 Sysex File");
    EXPECT_EQ(V2V3Module::SaveV2Str, bank);
    EXPECT_EQ(rows(V2V3View::PrGridV2), 100);
    EXPECT_EQ(rows(V2V3View::DrGridV2), 100);

    // Both runs must fill the v3 strings before `SaveV3Data` has anything to write.
    V2V3Module::PresetRun();
    V2V3Module::DrumRun();
    // Chosen without an extension: the file is read back from "v3.syx".
    chosen = path("v3");
    V2V3Commands::SaveV3Data();
    EXPECT_EQ(requests.back().title, "Save VexoraTarq 3 Sysex File As...");
    EXPECT_EQ(read(path("v3.syx")), V2V3Module::SaveV3Str);
    V2V3Commands::LoadV3Data();
    EXPECT_EQ(requests.back().title, "Load VexoraTarq 3 Sysex File");
    EXPECT_EQ(rows(V2V3View::PrGridV3), 100);

    // Nothing to save, and a failed save.
    V2V3Module::resetAll();
    boxes.clear();
    // With both strings empty, neither save opens a dialog: the request count stays the same.
    const size_t asked = requests.size();
    V2V3Commands::SaveV2Data();
    V2V3Commands::SaveV3Data();
    EXPECT_EQ(boxes, (std::vector<QString>{"Nothing to save!", "Nothing to save!"}));
    EXPECT_EQ(requests.size(), asked);
    V2V3Module::SaveV2Str = bank;
    // A folder that does not exist makes the write fail. The failure shows in the main window's
    // status, not in a box.
    chosen = prefs.path() + "/no-such-folder/x.syx";
    V2V3Commands::SaveV2Data();
    EXPECT_EQ(main.status, "File not saved");
}

TEST_F(BankFiles, BackupsAbsentPresentAndOneFailing)
{
    // With no backup files, all four lists stay empty and nothing is shown.
    V2V3Module::restoreBackups();
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(V2V3Module::rowCount(V2V3View::List(l)), 0);
    EXPECT_TRUE(boxes.empty());

    // Only the v2 backup exists, so only the v2 lists fill.
    write(path(V2V3Module::BackupV2), bank2(3, 2));
    V2V3Module::restoreBackups();
    EXPECT_EQ(rows(V2V3View::PrGridV2), 3);
    EXPECT_EQ(rows(V2V3View::PrGridV3), 0);

    // Closing with only the generation-3 string rewrites only its backup.
    V2V3Module::SaveV2Str.clear();
    V2V3Module::SaveV3Str = v3Message(2, v2Preset(1)) + v3Message(2, v2Preset(2));
    V2V3Module::writeBackups();
    // The v2 backup keeps its former bytes because `SaveV2Str` is empty.
    EXPECT_EQ(read(path(V2V3Module::BackupV2)), bank2(3, 2));
    EXPECT_EQ(read(path(V2V3Module::BackupV3)), V2V3Module::SaveV3Str);

    // The first backup cannot be written (a folder stands in its way): the second still is.
    QFile::remove(path(V2V3Module::BackupV2));
    // A folder named like the v2 backup makes its write fail. The v3 backup is still written after
    // it.
    ASSERT_TRUE(QDir(prefs.path()).mkdir(V2V3Module::BackupV2));
    V2V3Module::SaveV2Str = bank2(2, 2);
    V2V3Module::SaveV3Str = v3Message(2, v2Preset(9)) + v3Message(3, v2Drum(9));
    V2V3Module::writeBackups();
    EXPECT_EQ(read(path(V2V3Module::BackupV3)), V2V3Module::SaveV3Str);

    // The next opening rebuilds the lists from the backups.
    V2V3Module::resetAll();
    V2V3Module::restoreBackups();
    EXPECT_EQ(rows(V2V3View::PrGridV3), 1);
    EXPECT_EQ(rows(V2V3View::DrGridV3), 1);
}
