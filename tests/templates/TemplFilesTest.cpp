// Template files: what a save writes, what a load keeps, and damaged files.
#include "TemplStoreFixture.h"

#include "app/QRV_FileM_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class TemplFiles : public TemplStoreFixture {
protected:
    void SetUp() override
    {
        TemplStoreFixture::SetUp();
        Shell::setFileChooser([this](const Shell::FileRequest& r) {
            requests.push_back(r);
            return chosen;
        });
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    static void write(const QString& p, const QByteArray& data)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    static QByteArray read(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString chosen;
    std::vector<Shell::FileRequest> requests;
};

TEST_F(TemplFiles, ThreeDelayTemplatesMake185BytesAndReadBackByteForByte)
{
    fill(3, 3);
    A____A::TEMPPAR[3][1] = bytesOf({40, 105, 30, 5, 7}) + QByteArray("Echo  ").leftJustified(50, ' ');
    const QByteArray saved[3] = {A____A::TEMPPAR[3][0], A____A::TEMPPAR[3][1], A____A::TEMPPAR[3][2]};
    chosen = path("echoes"); // the save dialog adds the extension
    Templates_Module::BarMenu(3, 1, -1);
    const QString file = path("echoes.ta3");
    const QByteArray text = read(file);
    ASSERT_EQ(text.size(), 185);
    EXPECT_TRUE(text.startsWith("Templ_DLY>"));
    EXPECT_TRUE(text.endsWith("<Templ_DLY"));
    EXPECT_EQ(A____A::TEMPPARFile[3], file.toLatin1());
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().title, "Save Delay Templates As...");

    fill(3, 5);
    chosen = file;
    Templates_Module::BarMenu(3, 0, -1);
    ASSERT_EQ(A____A::TEMPPARCol[3], 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(A____A::TEMPPAR[3][size_t(i)], saved[i]);
    EXPECT_TRUE(A____A::TEMPPAR[3][3].isEmpty());
    EXPECT_EQ(lists[3].rowCount(), 3);
    EXPECT_EQ(lists[3].rows[1].second.trimmed(), "Echo");
    EXPECT_EQ(requests.back().title, "Load Delay Templates");
}

TEST_F(TemplFiles, SavingAnEmptyListAsksNothing)
{
    Templates_Module::BarMenu(2, 1, -1);
    EXPECT_TRUE(requests.empty());
}

TEST_F(TemplFiles, DamagedFilesGiveOnlyWholeRecords)
{
    const int kind = 2;
    const int size = 58;
    QByteArray recs;
    for (int i = 0; i < 3; ++i)
        recs += record(kind, i, "R" + QByteArray::number(i));
    const QByteArray open = "Templ_AMP>";
    const QByteArray close = "<Templ_AMP";
    const struct {
        const char* what;
        QByteArray data;
        int count; // -1: the file is ignored, the old list stays
    } cases[] = {
        {"whole file", open + recs + close, 3},
        {"39 bytes", (open + recs + close).left(39), -1},
        {"tags only", open + close, -1},
        {"other kind's tag", "Templ_DLY>" + recs + "<Templ_DLY", -1},
        {"stray leading bytes", QByteArray(12, 'x') + open + recs + close, 3},
        {"a stray trailing byte", open + recs + close + "z", 3},
        {"many trailing bytes", open + recs + close + QByteArray(40, 'z'), 3},
        {"cut last record", open + recs.left(3 * size - 4) + close, 2},
        {"no closing tag", open + recs, 3},
        {"no closing tag, cut record", open + recs.left(2 * size + 30), 2},
        {"less than one record", open + recs.left(size - 1) + close, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Templates_Module::CLEARTempl(kind);
        fill(kind, 5);
        A____A::TEMPPARFile[kind] = "/before.ta2";
        chosen = path("t.ta2");
        write(chosen, c.data);
        Templates_Module::LOADTempl(kind);
        if (c.count < 0) {
            EXPECT_EQ(A____A::TEMPPARCol[kind], 5);
            EXPECT_EQ(A____A::TEMPPARFile[kind], "/before.ta2");
            continue;
        }
        ASSERT_EQ(A____A::TEMPPARCol[kind], c.count);
        EXPECT_EQ(A____A::TEMPPARFile[kind], chosen.toLatin1());
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(A____A::TEMPPAR[kind][size_t(i)], recs.mid(i * size, size));
        EXPECT_TRUE(A____A::TEMPPAR[kind][size_t(c.count)].isEmpty());
        EXPECT_EQ(lists[kind].rowCount(), c.count);
    }
}

TEST_F(TemplFiles, AFileTooBigForTheStoreIsRefused)
{
    const int kind = 3;
    QByteArray recs;
    for (int i = 0; i < 1002; ++i)
        recs += record(kind, i, "N");
    fill(kind, 2);
    chosen = path("big.ta3");
    write(chosen, "Templ_DLY>" + recs + "<Templ_DLY");
    Templates_Module::LOADTempl(kind);
    EXPECT_EQ(A____A::TEMPPARCol[kind], 2);
    EXPECT_TRUE(Templates_Module::parseTemplateFile(kind, "Templ_DLY>" + recs + "<Templ_DLY").isEmpty());
    // A full store's file loads whole.
    const QByteArray full = "Templ_DLY>" + recs.left(1001 * 55) + "<Templ_DLY";
    write(chosen, full);
    Templates_Module::LOADTempl(kind);
    EXPECT_EQ(A____A::TEMPPARCol[kind], 1001);
    EXPECT_EQ(lists[kind].rows.back().first, "1001");
}

TEST_F(TemplFiles, AFileOfAnotherExtensionOrACancelChangesNothing)
{
    fill(3, 2);
    chosen = path("t.ta2");
    write(chosen, "Templ_DLY>" + record(3, 0, "X") + "<Templ_DLY");
    Templates_Module::LOADTempl(3);
    EXPECT_EQ(A____A::TEMPPARCol[3], 2);
    chosen.clear();
    Templates_Module::LOADTempl(3);
    Templates_Module::SAVETempl(3);
    EXPECT_EQ(A____A::TEMPPARCol[3], 2);
    EXPECT_TRUE(A____A::TEMPPARFile[3].isEmpty());
}

TEST_F(TemplFiles, AFailedSaveKeepsTheRememberedFileAndSaysSo)
{
    fill(2, 2);
    // A "folder" that is a file cannot take the new file, whoever runs this.
    const QString notAFolder = path("plain");
    write(notAFolder, "x");
    A____A::TEMPPARFile[2] = "/before.ta2";
    chosen = notAFolder + "/amps.ta2";
    Templates_Module::SAVETempl(2);
    EXPECT_EQ(A____A::TEMPPARFile[2], "/before.ta2");
    EXPECT_EQ(main.status, "File not saved");
}

// A save that fails whatever the user's rights: the name typed in the dialog
// runs through a file as if it were a folder. The file stays as it was, the
// name is not remembered, and no temporary file is left behind.
TEST_F(TemplFiles, AFailedSaveKeepsWhatIsThere)
{
    fill(2, 2);
    write(path("locked"), "old contents");
    chosen = path("locked") + "/amps.ta2";
    Templates_Module::SAVETempl(2);
    EXPECT_EQ(read(path("locked")), "old contents");
    EXPECT_TRUE(A____A::TEMPPARFile[2].isEmpty());
    EXPECT_EQ(main.status, "File not saved");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"locked"}) << "no temporary file left";
}
