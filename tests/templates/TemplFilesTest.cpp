// Template files: what a save writes, what a load keeps, and damaged files.
#include "TemplStoreFixture.h"

#include "app/QRV_FileM_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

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

// A save writes whole records and then the closing tag, so the first closing
// tag where a record begins ends the records. Names are the user's text and
// may hold the tags, but only inside their record: a saved file reads back
// whole. The tail of an older, longer file written over in place, and stray
// bytes after the tag that follows a cut record, are never stored.
TEST_F(TemplFiles, RecordsEndAtTheFirstClosingTagWhereARecordBegins)
{
    for (const int kind : Kinds) {
        const int dataLen = Templates_Module::dataLength(kind);
        const QByteArray open = Templates_Module::openTag(kind);
        const QByteArray close = Templates_Module::closeTag(kind);
        const QString file = path(kind == 0   ? "t.ta1"
                                  : kind == 1 ? "t.tp5"
                                  : kind == 2 ? "t.ta2"
                                  : kind == 3 ? "t.ta3"
                                              : "t.tp4");
        // The file a save of these records writes.
        const auto saved = [&](const QList<QByteArray>& recs) {
            Templates_Module::CLEARTempl(kind);
            for (const QByteArray& r : recs)
                A____A::TEMPPAR[size_t(kind)][size_t(A____A::TEMPPARCol[size_t(kind)]++)] = r;
            chosen = file;
            Templates_Module::SAVETempl(kind);
            return read(file);
        };
        const QList<QByteArray> plain = {record(kind, 0, "Crunch"), record(kind, 1, "Lead"), record(kind, 2, "Clean")};
        // The tag at the name's start, both tags inside it, the tag at its end.
        const QList<QByteArray> tagged = {record(kind, 3, close + " first"), record(kind, 4, "x" + close + open + "y"),
                                          record(kind, 5, QByteArray(40, '.') + close)};
        const QByteArray three = saved(plain);
        QByteArray over = three;
        over.replace(0, 20 + plain[1].size(), saved({plain[1]}));
        ASSERT_EQ(over.size(), three.size());

        const struct {
            const char* what;
            QByteArray data;
            QList<QByteArray> records;
        } cases[] = {
            {"a file as a save writes it", three, plain},
            {"names holding the tags", saved(tagged), tagged},
            {"one record written over an older file of three", over, {plain[1]}},
            {"a cut record, the closing tag and stray bytes",
             open + plain[0] + plain[1].left(dataLen + 20) + close + plain[2], {plain[0]}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ": " << c.what);
            fill(kind, 5);
            write(file, c.data);
            chosen = file;
            Templates_Module::LOADTempl(kind);
            QList<QByteArray> loaded;
            for (int i = 0; i < A____A::TEMPPARCol[size_t(kind)]; ++i)
                loaded.append(A____A::TEMPPAR[size_t(kind)][size_t(i)]);
            EXPECT_EQ(loaded, c.records);
            EXPECT_EQ(lists[size_t(kind)].rowCount(), c.records.size());
        }
    }
}

// Every kind, every damaged shape: what a load keeps is the file's whole
// records before its closing tag, each byte for byte; junk after the tag, a
// cut record and the tag itself are never stored.
TEST_F(TemplFiles, DamagedFilesOfEveryKindGiveOnlyWholeRecords)
{
    struct Shape {
        std::string what;
        QByteArray data;
        int count;          // -1: the file is ignored, the old list stays
        QByteArray records; // what the first `count` records must equal
    };
    for (const int kind : Kinds) {
        const int size = Templates_Module::recordLength(kind);
        const int dataLen = Templates_Module::dataLength(kind);
        const QByteArray open = Templates_Module::openTag(kind);
        const QByteArray close = Templates_Module::closeTag(kind);
        const int other = kind == 3 ? 2 : 3;
        QByteArray recs;
        for (int i = 0; i < 3; ++i)
            recs += record(kind, i, "R" + QByteArray::number(i));
        // Names are free text: they may hold either tag.
        QByteArray tagged;
        for (int i = 0; i < 3; ++i)
            tagged += record(kind, i, i == 1 ? "x" + close + open + "y" : "T" + QByteArray::number(i));
        // A record whose bytes begin with the closing tag: an older file's
        // tail behind a shorter one.
        const QByteArray tagFirst = recs.left(size) + close + recs.mid(size + 10);
        const auto stray = [](int n) { return QByteArray(n, 'z'); };

        std::vector<Shape> shapes = {
            {"whole file", open + recs + close, 3, recs},
            {"39 bytes", (open + recs + close).left(39), -1, recs},
            {"tags only", open + close, -1, recs},
            {"less than one record", open + recs.left(size - 1) + close, -1, recs},
            {"other kind's tags", Templates_Module::openTag(other) + recs + Templates_Module::closeTag(other), -1,
             recs},
            {"cut last record", open + recs.left(3 * size - 4) + close, 2, recs},
            {"no closing tag", open + recs, 3, recs},
            {"no closing tag, cut record", open + recs.left(2 * size + 30), 2, recs},
            {"stray bytes holding the tag after the tag", open + recs + close + "ab" + close + stray(size), 3,
             recs},
            {"stray bytes ending with the tag", open + recs + close + stray(size) + close, 3, recs},
            {"cut in its data, stray bytes after the tag",
             open + recs.left(2 * size + dataLen - 3) + close + stray(size), 2, recs},
            {"tags in a name", open + tagged + close, 3, tagged},
            {"tags in a name, stray bytes", open + tagged + close + stray(size + 1), 3, tagged},
            // A cut file has no tag where a record begins: its first tag ends
            // it, a name's too, as it cannot be told from a cut record's.
            {"tags in a name, no closing tag", open + tagged, 1, tagged},
            {"tags in a name, cut last record", open + tagged.left(3 * size - 12) + close, 1, tagged},
            {"a record begins with the closing tag", open + tagFirst + close, 1, tagFirst},
        };
        for (int n : {1, 9, 10, 11, 40, size - 11, size - 10, size - 9, size - 1, size, size + 1, size + 10,
                      2 * size - 10, 2 * size, 2 * size + 1})
            shapes.push_back(
                {std::to_string(n) + " stray bytes after the tag", open + recs + close + stray(n), 3, recs});
        for (int n : {1, 12, size, size + 5})
            shapes.push_back(
                {std::to_string(n) + " stray bytes before the tag", stray(n) + open + recs + close, 3, recs});
        for (int n : {1, 9, 10, 11, size - dataLen, size - 1})
            shapes.push_back(
                {"last record cut by " + std::to_string(n), open + recs.left(3 * size - n) + close, 2, recs});

        const char* file = kind == 0   ? "t.ta1"
                           : kind == 1 ? "t.tp5"
                           : kind == 2 ? "t.ta2"
                           : kind == 3 ? "t.ta3"
                                       : "t.tp4";
        for (const Shape& c : shapes) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ": " << c.what);
            Templates_Module::CLEARTempl(kind);
            fill(kind, 5);
            A____A::TEMPPARFile[size_t(kind)] = "/before";
            chosen = path(file);
            write(chosen, c.data);
            Templates_Module::LOADTempl(kind);
            if (c.count < 0) {
                EXPECT_EQ(A____A::TEMPPARCol[size_t(kind)], 5);
                EXPECT_EQ(A____A::TEMPPARFile[size_t(kind)], "/before");
                continue;
            }
            EXPECT_EQ(A____A::TEMPPARCol[size_t(kind)], c.count);
            if (A____A::TEMPPARCol[size_t(kind)] != c.count)
                continue;
            EXPECT_EQ(A____A::TEMPPARFile[size_t(kind)], chosen.toLatin1());
            for (int i = 0; i < c.count; ++i)
                EXPECT_EQ(A____A::TEMPPAR[size_t(kind)][size_t(i)], c.records.mid(i * size, size)) << "record " << i;
            EXPECT_TRUE(A____A::TEMPPAR[size_t(kind)][size_t(c.count)].isEmpty());
            EXPECT_EQ(lists[size_t(kind)].rowCount(), c.count);
        }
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
