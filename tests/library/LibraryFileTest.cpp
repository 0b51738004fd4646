/*
 * Checks how the library store is written to and read back from files of 300-byte records, using
 * the fixture's scripted dialogs and recording view. Save_TarqLib and Load_TarqLib_File do the
 * file work. The dialog commands wrap them with file choosers and messages. The default-file
 * functions add preferences and a kept ".bak" copy at quit. Each case calls resetAll first, so
 * counts and change tracking start empty. The last test pins which operations count as a change in
 * this run.
 */
#include "LibraryFixture.h"

#include "app/QRV_FileM_Module.h"

#include <functional>
#include <optional>

using namespace Tarq_Lib_Module;

namespace {

// Builds one raw record as a file holds it: 74 data bytes, a 50-byte name, 51 drum bytes, a
// 50-byte drum name, 74 spaces and the category byte. That is 74 + 50 + 51 + 50 + 74 + 1 = 300.
// With fill 'A', the data is 74 'A' and the drum 51 'B'.
QByteArray record(int cat, char fill = 'd', const QByteArray& name = "Name")
{
    QByteArray r = QByteArray(74, fill) + NameStr(name, 50) + QByteArray(51, char(fill + 1))
                   + NameStr("Beat", 50) + QByteArray(74, ' ');
    // The category is the last byte, at offset 299, so the bad-file cases can put 32 or 255 there.
    r += char(cat);
    return r;
}

} // namespace

using LibraryFileTest = LibraryFixture;

TEST_F(LibraryFileTest, TheExampleLibraryIsNineHundredBytesInCategoryOrder)
{
    // Category 7 is filled before category 3, yet the file lists category 3 first. The save walks
    // categories in order, not in the order entries were added.
    fill(7, "Z");
    fill(3, "AB");
    ASSERT_TRUE(Save_TarqLib(path("ex.vl3")));
    const QByteArray f = read(path("ex.vl3"));
    // Three entries of 300 bytes each: 3 × 300 = 900.
    ASSERT_EQ(f.size(), 900);
    EXPECT_EQ(f.mid(0, 74), QByteArray(74, 'A'));
    EXPECT_EQ(f.mid(74, 50), NameStr("A", 50));
    EXPECT_EQ(f.mid(124, 51), QByteArray(51, 'B'));
    // The drum name is the fixture's default "beat", padded to 50 like the preset name.
    EXPECT_EQ(f.mid(175, 50), NameStr("beat", 50));
    EXPECT_EQ(f.mid(300 + 74, 1), "B");
    EXPECT_EQ(f.mid(600 + 74, 1), "Z");
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(f.mid(300 * k + 225, 74), QByteArray(74, ' ')) << k;
    // Offsets 299, 599 and 899 are the category bytes of records 0, 1 and 2.
    EXPECT_EQ(f[299], 3);
    EXPECT_EQ(f[599], 3);
    EXPECT_EQ(f[899], 7);
}

TEST_F(LibraryFileTest, NamesAndDataAreFixedFieldsWhateverTheirLength)
{
    // Each case pairs a name, data and drum of some length with the field that must be stored.
    // Names are cut or space-padded to 50. Data is cut to 74 or zero-padded. Drum data is cut or
    // zero-padded to 51.
    const struct {
        QByteArray name, data, drum, name50, data74, drum51;
    } cases[] = {
        {"TenBytes!!", QByteArray(74, 'a'), QByteArray(51, 'b'), "TenBytes!!" + QByteArray(40, ' '),
         QByteArray(74, 'a'), QByteArray(51, 'b')},
        {QByteArray(60, 'n'), QByteArray(80, 'a'), QByteArray(60, 'b'), QByteArray(50, 'n'),
         QByteArray(74, 'a'), QByteArray(51, 'b')},
        {"", "short", "", QByteArray(50, ' '), "short" + QByteArray(69, '\0'), QByteArray(51, '\0')},
    };
    for (const auto& c : cases) {
        Tarq_Lib_Module::resetAll();
        Tarq_Prog e;
        e.Name = c.name;
        e.Data = c.data;
        e.DataDr = c.drum;
        AddPresetToLibLg(e, 12);
        // A second entry shows that an over-long or short first entry still takes exactly 300
        // bytes, so the next name starts at 374.
        AddPresetToLibLg(*entry("next"), 12);
        const QByteArray f = libraryBytes();
        ASSERT_EQ(f.size(), 600) << "every record is 300 bytes";
        EXPECT_EQ(f.mid(74, 50), c.name50);
        EXPECT_EQ(f.mid(0, 74), c.data74);
        EXPECT_EQ(f.mid(124, 51), c.drum51);
        EXPECT_EQ(f[299], 12);
        EXPECT_EQ(f.mid(300 + 74, 4), "next") << "the next record is not shifted";
        EXPECT_EQ(f[599], 12);
    }
}

TEST_F(LibraryFileTest, SaveThenLoadGivesEveryEntryBackInPlace)
{
    fill(0, "AB");
    fill(31, "C");
    fill(17, "DEF");
    const QByteArray saved = libraryBytes();
    ASSERT_TRUE(Save_TarqLib(path("lib.vl3")));
    Tarq_Lib_Module::resetAll();
    // Cur_Cat is set before the load, so the refresh that follows places the category arrow for
    // 17.
    A____A::Cur_Cat = 17;
    EXPECT_TRUE(Load_TarqLib_File(path("lib.vl3")));
    EXPECT_EQ(names(0), "AB");
    EXPECT_EQ(names(31), "C");
    EXPECT_EQ(names(17), "DEF");
    EXPECT_EQ(TARQ_LIB[17][2]->Name, NameStr("F", 50));
    EXPECT_EQ(TARQ_LIB[17][2]->NameDr, NameStr("beat", 50));
    EXPECT_EQ(TARQ_LIB[17][2]->Data, QByteArray(74, 'F'));
    EXPECT_EQ(TARQ_LIB[17][2]->Cat, 17);
    // Saving straight after loading gives the same bytes, so the record format round-trips.
    EXPECT_EQ(libraryBytes(), saved);
    // The refresh: every count, then the current category.
    EXPECT_EQ(view.counts.size(), 32);
    EXPECT_EQ(view.counts.value(31), "(1)");
    EXPECT_EQ(view.counts.value(5), "-");
    // The arrow top is 19 plus 16 per category plus 4: for category 17 that is 19 + 272 + 4 = 295.
    EXPECT_EQ(view.arrowTop, 19 + 16 * 17 + 4);
    EXPECT_EQ(view.reloads, 1);

    // Loading again merges: everything twice, the copies behind.
    EXPECT_TRUE(Load_TarqLib_File(path("lib.vl3")));
    // A second load appends rather than replaces: each category holds its names twice, the loaded
    // copies after the ones already there.
    EXPECT_EQ(names(17), "DEFDEF");
    EXPECT_EQ(names(0), "ABAB");
}

TEST_F(LibraryFileTest, BadFilesAddNothingOrStopAtTheBadRecord)
{
    const struct {
        const char* what;
        QByteArray data;
        bool answer;
        QByteArray cat1;
        bool refreshed;
    } cases[] = {
        {"empty", "", false, "", false},
        {"299 bytes", record(1).left(299), false, "", false},
        {"301 bytes", record(1) + "x", false, "", false},
        {"two good", record(1, 'A') + record(1, 'B'), true, "AB", true},
        {"category 32 third", record(1, 'A') + record(1, 'B') + record(32, 'C') + record(1, 'D'), false, "AB", true},
        {"category 255 first", record(255, 'A') + record(1, 'B'), false, "", true},
    };
    // An empty file, or one of 299 or 301 bytes, is refused before anything is stored and without
    // a refresh. Once records are read, a category of 32 or more stops the load at that record.
    // Earlier records are kept, the answer is false and the view is still refreshed, so "category
    // 32 third" leaves "AB".
    for (const auto& c : cases) {
        Tarq_Lib_Module::resetAll();
        // The view is replaced so its counters start from zero in each case.
        view = RecordingLbank();
        write(path("bad.vl3"), c.data);
        EXPECT_EQ(Load_TarqLib_File(path("bad.vl3")), c.answer) << c.what;
        QByteArray got;
        for (int i = 0; i < LIB_SIZE[1]; ++i)
            got += TARQ_LIB[1][i]->Data.left(1);
        EXPECT_EQ(got, c.cat1) << c.what;
        EXPECT_EQ(view.reloads > 0, c.refreshed) << c.what;
        if (c.refreshed) {
            // The count label reads "(n)" for n entries and "-" for none.
            EXPECT_EQ(view.counts.value(1), LIB_SIZE[1] ? "(" + QByteArray::number(LIB_SIZE[1]) + ")" : "-") << c.what;
        }
    }
    EXPECT_FALSE(Load_TarqLib_File(path("missing.vl3")));
    // No failed load puts up a message box, including the missing file.
    EXPECT_TRUE(messages.isEmpty()) << "a load reports nothing";
}

TEST_F(LibraryFileTest, ARecordForAFullCategoryIsNotStored)
{
    // fillFull raises category 2 to CategoryCapacity, which this test expects to be 5001.
    fillFull(2);
    write(path("more.vl3"), record(4, 'A') + record(2, 'B') + record(4, 'C'));
    // The load stops at the record for the full category and answers false. The first category-4
    // record is stored, the one after the refused record is not, and the count for 4 is still
    // refreshed.
    EXPECT_FALSE(Load_TarqLib_File(path("more.vl3")));
    EXPECT_EQ(LIB_SIZE[2], 5001);
    EXPECT_EQ(LIB_SIZE[4], 1);
    EXPECT_EQ(view.counts.value(4), "(1)");
}

TEST_F(LibraryFileTest, DialogCommandsTakeOnlyLibraryFilesAndReportFailedWrites)
{
    write(path("a.vl3"), record(0, 'A'));
    write(path("a.txt"), record(0, 'B'));
    // Each round queues one path and runs the load command after Set_FileDial with kind 5. The
    // ".txt" file is refused, so only the ".vl3" record reaches category 0.
    for (const char* name : {"a.txt", "a.vl3"}) {
        chosen.push_back(path(name));
        QRV_FileM_Module::Set_FileDial(5, QString());
        Load_TarqLib_As();
    }
    ASSERT_EQ(LIB_SIZE[0], 1);
    EXPECT_EQ(TARQ_LIB[0][0]->Data.left(1), "A");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].title, "Load Vexoratarq Library");

    // Save command: the save dialog of kind 6, the extension appended.
    chosen.push_back(path("out"));
    // The chosen path "out" has no extension, and the save writes "out.vl3" holding one 300-byte
    // record.
    EXPECT_TRUE(Libra_SaveCommand());
    EXPECT_EQ(requests.back().title, "Save Vexoratarq Library As...");
    EXPECT_TRUE(requests.back().save);
    EXPECT_EQ(read(path("out.vl3")).size(), 300);

    // A folder that does not exist cannot be written.
    chosen.push_back(path("missing/out.vl3"));
    // The path lies in a folder that does not exist, so the write fails and the command reports
    // "File not saved".
    EXPECT_FALSE(Libra_SaveCommand());
    EXPECT_EQ(messages, QStringList{"File not saved"});

    // An empty library is not saved through the command.
    Libra_Empty();
    messages.clear();
    const size_t asked = requests.size();
    // With an empty store the command reports and returns false before opening any chooser, so the
    // request count does not grow.
    EXPECT_FALSE(Libra_SaveCommand());
    EXPECT_EQ(messages, QStringList{"Nothing in the Library!"});
    EXPECT_EQ(requests.size(), asked) << "no dialog";
}

TEST_F(LibraryFileTest, NewLibraryEmptiesOnlyWhenTheUserLetsIt)
{
    // Save names what the save dialog does: it is never shown, it is cancelled by returning no
    // path, it points at a writable file, or it points into a missing folder.
    enum Save { NoDialog, Cancelled, Written, Failed };
    const struct {
        const char* what;
        int answer;
        Save save;
        bool emptied;
    } cases[] = {
        {"Cancel", 0, NoDialog, false},
        {"No", 2, NoDialog, true},
        {"OK, saved", 1, Written, true},
        {"OK, dialog cancelled", 1, Cancelled, false},
        {"OK, write failed", 1, Failed, false},
    };
    // Question answers: 0 cancels, 2 declines saving and empties the store, and 1 saves first and
    // empties only when that save succeeds.
    for (const auto& c : cases) {
        Tarq_Lib_Module::resetAll();
        messages.clear();
        questions.clear();
        chosen.clear();
        A____A::CatLabel[4] = "Clean";
        fill(4, "AB");
        fill(30, "C");
        // Showing category 4 makes it current. The view is then reset so only the refresh done by
        // New is counted.
        Libra_DisplayCat(4);
        view = RecordingLbank();
        answer = c.answer;
        const QString target = c.save == Failed ? path("nowhere/x.vl3") : path("new.vl3");
        QFile::remove(target);
        // An empty chooser queue acts as a cancelled save dialog, because the fixture's chooser
        // then returns an empty string.
        if (c.save == Written || c.save == Failed)
            chosen.push_back(target);

        Libra_NewLibrary();

        EXPECT_EQ(questions, QStringList{"Would you like to save changes to the library?"}) << c.what;
        EXPECT_EQ(LIB_SIZE[4] == 0 && LIB_SIZE[30] == 0, c.emptied) << c.what;
        EXPECT_EQ(QFile::exists(target), c.save == Written) << c.what;
        if (c.emptied) {
            // Emptying sets the grid height to 18, reloads once, shows "-" for all 32 counts, and
            // keeps the current category and its label.
            EXPECT_EQ(view.height, 18) << c.what;
            EXPECT_EQ(view.reloads, 1) << c.what;
            for (int i = 0; i < 32; ++i)
                EXPECT_EQ(view.counts.value(i), "-") << c.what << i;
            EXPECT_EQ(A____A::Cur_Cat, 4) << c.what;
            EXPECT_EQ(A____A::CatLabel[4], "Clean") << c.what;
        } else {
            EXPECT_EQ(names(4), "AB") << c.what;
            EXPECT_EQ(view.reloads, 0) << c.what;
        }
        if (c.save == Written) {
            // AB in category 4 and C in category 30 make 3 × 300 = 900 bytes.
            EXPECT_EQ(read(target).size(), 900) << c.what;
        }
    }
}

TEST_F(LibraryFileTest, NewLibraryOnAnEmptyLibraryEmptiesWithoutTheQuestion)
{
    // The store is empty after SetUp, so New reports and empties without asking.
    Libra_NewLibrary();
    EXPECT_EQ(messages, QStringList{"Nothing in the Library!"});
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(view.height, 18);
}

TEST_F(LibraryFileTest, DefaultFileLoadsAndSavesByPreference)
{
    const QString def = path("libvexor3.dat");
    ASSERT_EQ(DefaultLibraryPath(), def);
    write(def, record(6, 'A') + record(6, 'B'));

    OpenDefaultLibrary();
    // Opening sets the default category names even when the file is not read.
    EXPECT_EQ(A____A::CatLabel[1], "Pop") << "default names";
    EXPECT_EQ(LIB_SIZE[6], 0) << "load preference off";

    // Pref_Control[3] turns on loading the default file at open, and Pref_Control[2] turns on
    // saving it.
    Pref_Module::Pref_Control[3] = 1;
    OpenDefaultLibrary();
    EXPECT_EQ(LIB_SIZE[6], 2);

    fill(6, "C");
    SaveDefaultLibrary();
    EXPECT_EQ(read(def).size(), 600) << "save preference off";
    Pref_Module::Pref_Control[2] = 1;
    SaveDefaultLibrary();
    // Three entries make 900 bytes. No ".bak" appears, because this run loaded the file it writes
    // over.
    EXPECT_EQ(read(def).size(), 900);
    EXPECT_FALSE(QFile::exists(def + ".bak"));
}

TEST_F(LibraryFileTest, QuitSaveKeepsUnreadBytesAndLeavesTheFileAloneWhenThisRunHasNothing)
{
    const QString def = path("libvexor3.dat");
    const QByteArray two = record(6, 'A') + record(6, 'B');
    // 450 bytes is one and a half records, a file the load refuses.
    const QByteArray cutShort = two.left(450);
    const QByteArray added = record(0, 'Z', "Z");
    using Bytes = std::optional<QByteArray>; // nullopt: no such file
    enum Doing { Nothing, AddOne, AddAndDelete, NewLibrary };
    // before is the default file at start, and nullopt means there is none. after and kept are the
    // file and its ".bak" copy once the quit save has run. The file is rewritten only if this run
    // changed the store. The old file is copied only if it existed and was not loaded whole. For
    // example, a refused 450-byte file plus one added entry becomes a single record, with the 450
    // bytes in ".bak".
    const struct {
        const char* what;
        Bytes before;
        int loadAtStart;
        Doing doing;
        Bytes after, kept;
    } cases[] = {
        {"refused file, nothing done", cutShort, 1, Nothing, cutShort, std::nullopt},
        {"refused file, one entry added", cutShort, 1, AddOne, added, cutShort},
        {"not loaded, nothing done", two, 0, Nothing, two, std::nullopt},
        // Emptied on purpose: the empty library is this run's and is saved.
        {"not loaded, one entry added and deleted", two, 0, AddAndDelete, "", two},
        {"loaded whole, emptied with New", two, 1, NewLibrary, "", std::nullopt},
        {"loaded whole, nothing done", two, 1, Nothing, two, std::nullopt},
        {"no file, nothing done", std::nullopt, 1, Nothing, std::nullopt, std::nullopt},
        {"no file, one entry added", std::nullopt, 0, AddOne, added, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tarq_Lib_Module::resetAll();
        QFile::remove(def);
        QFile::remove(def + ".bak");
        if (c.before)
            write(def, *c.before);
        // Saving at quit is on in every case; loading at start follows the row.
        Pref_Module::Pref_Control[2] = 1;
        Pref_Module::Pref_Control[3] = c.loadAtStart;
        OpenDefaultLibrary();
        switch (c.doing) {
        case Nothing: break;
        case AddOne: ASSERT_TRUE(Libra_AddItem(*entry("Z", 'Z', "Beat"), 0)); break;
        case AddAndDelete:
            ASSERT_TRUE(Libra_AddItem(*entry("Z", 'Z', "Beat"), 0));
            Libra_DeleteItem(0, 0);
            break;
        case NewLibrary:
            answer = 2; // "No" to saving first
            Libra_NewLibrary();
            break;
        }
        // Messages from the steps are cleared, so the final check covers only the quit save.
        messages.clear();

        SaveDefaultLibrary();

        EXPECT_EQ(QFile::exists(def), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(read(def), *c.after);
        }
        EXPECT_EQ(QFile::exists(def + ".bak"), c.kept.has_value());
        if (c.kept) {
            EXPECT_EQ(read(def + ".bak"), *c.kept);
        }
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(LibraryFileTest, EveryChangeToTheStoreCountsForTheQuitSaveAndNothingElseDoes)
{
    write(path("two.vl3"), record(4, 'A') + record(4, 'B'));
    write(path("bad.vl3"), record(4, 'A').left(299));
    // Each case is one operation and whether it must count as a change. Adding, deleting, moving,
    // renaming, taking the user bank, an accepted load and New all count. Calls that store or
    // alter nothing, showing, saving and dragging do not.
    const struct {
        const char* what;
        std::function<void()> doing;
        bool changes;
    } cases[] = {
        {"add", [] { Libra_AddItem(*entry("N"), 2); }, true},
        {"add without data", [] { Libra_AddItem(Tarq_Prog{}, 2); }, false},
        {"add to a full category",
         [] {
             // fillFull writes the array directly, so filling is no change by itself, and the add
             // to the full category is refused.
             fillFull(9);
             Libra_AddItem(*entry("N"), 9);
         },
         false},
        {"add several", [] { Libra_AddItems({entry("N"), entry("O")}, 7); }, true},
        {"capture-size add", [] { AddPresetToLibLg(*entry("N"), 2); }, true},
        {"delete", [] { Libra_DeleteItem(1, 2); }, true},
        {"delete without redraw", [] { Libra_DeleteItems(0, 2); }, true},
        {"delete the selected", [] { Libra_DeletePositions({0, 2}, 2); }, true},
        {"delete where nothing is", [] { Libra_DeletePositions({5}, 2); }, false},
        {"move", [] { Libra_MoveItems({1}, 2, 11); }, true},
        {"rename the preset", [] { renameEntry(2, 0, false, "New"); }, true},
        {"rename the drum beat", [] { renameEntry(2, 2, true, "New"); }, true},
        {"rename where nothing is", [] { renameEntry(2, 3, false, "New"); }, false},
        {"take the user bank", [] { Libra_LoadFromUserBank(); }, true},
        {"load a file", [this] { Load_TarqLib_File(path("two.vl3")); }, true},
        {"load a refused file", [this] { Load_TarqLib_File(path("bad.vl3")); }, false},
        {"new library",
         [this] {
             // Answer 2 declines saving first, so New empties without a save dialog.
             answer = 2;
             Libra_NewLibrary();
         },
         true},
        {"show a category", [] { Libra_DisplayCat(2); }, false},
        {"save to a file", [this] { Save_TarqLib(path("out.vl3")); }, false},
        {"drag out", [] { DragProgram(libEntry(2, 0)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tarq_Lib_Module::resetAll();
        // Entries as a run finds them: already there, no change yet.
        for (char n : QByteArray("ABC"))
            TARQ_LIB[2][LIB_SIZE[2]++] = entry(QByteArray(1, n), n);
        // These entries go straight into the array with LIB_SIZE raised by hand, so they count as
        // found at start, not as changed.
        ASSERT_FALSE(changedThisRun());
        c.doing();
        EXPECT_EQ(changedThisRun(), c.changes);
    }
    // Emptying a library that holds nothing changes nothing.
    Tarq_Lib_Module::resetAll();
    // The store is empty after resetAll, so New has nothing to remove.
    Libra_NewLibrary();
    EXPECT_FALSE(changedThisRun());
}
