// Drum-kit map files (".vxk") through the kit window, controller map files
// (".ccm" and "defult._cc") through the map image and the editor.
#include "MappingFixture.h"

#include "mapping/ui/CntSetup.h"
#include "mapping/ui/DrumMapWin.h"

#include <QDir>
#include <QTableWidget>

#include <functional>

// Deleting the windows after each test makes the next instance() call build a fresh one.
class Files : public MappingFixture {
protected:
    void TearDown() override
    {
        delete DrumMapWin::existing();
        delete CntSetup::existing();
        MappingFixture::TearDown();
    }
};

TEST_F(Files, KitMapSaveAppendsTheExtensionAndLoadsBack)
{
    DrumMapWin* w = DrumMapWin::instance();
    chosenFile = path("kit");
    // SaveDMAs adds ".vxk" to the chosen name and writes the 128-byte map string, which after
    // SetUp is the default map.
    w->SaveDMAs();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].title, "Save Drum Kitl Map Template As...");
    const QByteArray saved = readAll(path("kit.vxk"));
    EXPECT_EQ(saved, Key_Piano_Module::defaultMap());

    w->_FileClearAll_Action();
    EXPECT_EQ(w->SamList->item(60, 3)->text(), "0");
    EXPECT_EQ(CNtMapModule::DrumNoteMap[60], 0);

    // Files of the wrong size change nothing.
    for (int len : {127, 129}) {
        ASSERT_TRUE(writeAll(path("bad.vxk"), QByteArray(len, '\x07')));
        chosenFile = path("bad.vxk");
        w->LoadDMAs();
        EXPECT_EQ(CNtMapModule::DrumNoteMap[60], 0) << len;
    }
    chosenFile = path("kit.vxk");
    w->LoadDMAs();
    // The good file restores sound 36 to note 60, and the row shows its name and number again.
    EXPECT_EQ(CNtMapModule::DrumNoteMap[60], 36);
    EXPECT_EQ(w->SamList->item(60, 2)->text(), "Perc - SynHat");
    EXPECT_EQ(w->SamList->item(60, 3)->text(), "36");
    EXPECT_EQ(Key_Piano_Module::DrumSampleMap, saved);
}

// A write that fails whatever the user's rights: the name typed in the dialog
// runs through a file as if it were a folder. The file stays as it was, the
// status line says so, and no temporary file is left behind.
TEST_F(Files, AFailedMapWriteKeepsWhatIsThereAndSaysSo)
{
    // Both savers go through the same failing path: the drum kit through the kit window, the
    // controller map through the editor's save item.
    const struct {
        const char* file;
        std::function<void()> save;
    } kinds[] = {
        {"kit.vxk", [] { DrumMapWin::instance()->SaveDMAs(); }},
        {"mine.ccm", [] { CntSetup::instance()->mnuF_Click(1); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.file);
        const QString name = QString::fromLatin1(k.file);
        // "ro" is a plain file, so a path below it cannot be created.
        ASSERT_TRUE(writeAll(path("ro"), "old"));
        chosenFile = path("ro/" + name);
        main.status.clear();
        k.save();
        EXPECT_EQ(readAll(path("ro")), "old");
        EXPECT_EQ(main.status, "File not saved");
        EXPECT_EQ(QDir(prefs.path()).entryList(QDir::Files), QStringList{"ro"}) << "no temporary file left";
        // Removing "ro" lets the next kind start from an empty folder.
        ASSERT_TRUE(QFile::remove(path("ro")));
    }
}

// 911 bytes are the 15-byte header "Controller Map " and 128 records of seven bytes, one per field
// (number, channel, four parameters, on/off): 15 + 128 × 7 = 911. Record i starts at 15 + 7 × i.
TEST_F(Files, ControllerMapImageIs911BytesAndRoundTripsAllRecords)
{
    for (size_t i = 0; i < 128; ++i) {
        CNtMapModule::CCMapNo[i] = int(i);
        CNtMapModule::CCMapCh[i] = int(i % 16);
        for (size_t k = 0; k < 4; ++k)
            CNtMapModule::CCMapPar[k][i] = int((i + k) % 36);
        CNtMapModule::CCMapOn[i] = int(i % 2);
    }
    const QByteArray image = CNtMapModule::mapImage();
    ASSERT_EQ(image.size(), 911);
    EXPECT_TRUE(image.startsWith("Controller Map "));
    CNtMapModule::newMap();
    ASSERT_TRUE(CNtMapModule::loadImage(image));
    EXPECT_EQ(CNtMapModule::mapImage(), image);
    EXPECT_EQ(CNtMapModule::CCMapNo[127], 127);
    EXPECT_EQ(CNtMapModule::CCMapPar[3][100], int((100 + 3) % 36));
}

TEST_F(Files, ControllerMapLoads)
{
    const QByteArray header = "Controller Map ";
    QByteArray full = header;
    for (int i = 0; i < 896; ++i)
        full += char((i % 7) + 1);
    QByteArray wild = header;
    for (int i = 0; i < 896; ++i)
        wild += char(0x80 + (i % 100)); // values the editor never makes
    // The cases show that 19 bytes are refused while 20 load, with the bytes present filled in and
    // the rest zeroed (the 889 bytes after offset 22). The header is searched for, so leading
    // bytes are skipped. With two headers, record 0 reads the first seven bytes of the second.
    // Bytes past 911 are ignored. Bytes of 80h and up load and save back unchanged.
    const struct {
        const char* what;
        QByteArray content;
        bool loads;
        QByteArray record0; // the seven fields of record 0 after the load
    } cases[] = {
        {"19 bytes with the header", header + "1234", false, QByteArray(7, '\x09')},
        {"header and 5 bytes", header + QByteArray::fromHex("0102030405"), true, QByteArray::fromHex("01020304050000")},
        {"no header", QByteArray(911, '\x01'), false, QByteArray(7, '\x09')},
        {"bytes before the header", "xyz" + full, true, QByteArray::fromHex("01020304050607")},
        {"header twice", header + header + full.mid(15), true, QByteArray("Control")},
        {"over 911 bytes", full + QByteArray(50, '\x7F'), true, QByteArray::fromHex("01020304050607")},
        {"out-of-range bytes", wild, true, QByteArray::fromHex("80818283848586")},
    };
    for (const auto& c : cases) {
        // Every field is set to 9 first, so a refused load shows as record 0 still reading seven
        // 9s.
        CNtMapModule::newMap();
        for (size_t i = 0; i < 128; ++i)
            CNtMapModule::CCMapNo[i] = CNtMapModule::CCMapCh[i] = CNtMapModule::CCMapOn[i] = 9;
        for (auto& slot : CNtMapModule::CCMapPar)
            slot.fill(9);
        EXPECT_EQ(CNtMapModule::loadImage(c.content), c.loads) << c.what;
        EXPECT_EQ(CNtMapModule::mapImage().mid(15, 7), c.record0) << c.what;
        if (c.loads && std::string(c.what) == "header and 5 bytes") {
            EXPECT_EQ(CNtMapModule::mapImage().mid(22), QByteArray(889, '\0')) << c.what;
        }
        if (c.loads && std::string(c.what) == "out-of-range bytes") {
            EXPECT_EQ(CNtMapModule::mapImage(), wild) << c.what; // saved back identical
        }
    }
}

// Menu item 1 saves and adds ".ccm", item 2 starts a new map and item 0 loads. The default file is
// written on close, not by any of these items.
TEST_F(Files, EditorSavesAndLoadsMapFilesAndTheDefaultFile)
{
    CntSetup* w = CntSetup::instance();
    CNtMapModule::CCMapNo[50] = 11;
    chosenFile = path("mine");
    w->mnuF_Click(1);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().title, "Save Control Map Template As...");
    EXPECT_EQ(readAll(path("mine.ccm")), CNtMapModule::mapImage());
    EXPECT_FALSE(QFile::exists(CntSetup::defaultFile())); // only at close

    w->mnuF_Click(2);
    EXPECT_EQ(CNtMapModule::CCMapNo[50], 0);
    chosenFile = path("mine.ccm");
    w->mnuF_Click(0);
    EXPECT_EQ(CNtMapModule::CCMapNo[50], 11);
    w->close();
    EXPECT_EQ(readAll(CntSetup::defaultFile()), CNtMapModule::mapImage());
}
