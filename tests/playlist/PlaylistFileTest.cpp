// The playlist store and the playlist file: its exact form, the reader's
// rules (first tags, stop at the first missing number, 5001 entries), and the
// store's operations at their bounds.
#include "PlaylistFileCases.h"

#include "playlist/ColStrClass.h"
#include "playlist/PlaylistFile.h"

#include "protocol/A____A.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace PlaylistFileCases;

// Each entry here is 201 bytes: 9 for "<List" and its number, 11 for each of the two name blocks
// with a one-letter name, 92 for the 82-byte preset between its tags, 69 for the 59-byte drum
// message, and 9 for the closing tag and number. Two entries make 402.
TEST(PlaylistFile, TwoEntriesMakeExactly402Bytes)
{
    ColStrClass col;
    col.Add(presetMsg(1), drumMsg(1), "A");
    col.Add(presetMsg(2), drumMsg(2), "B");
    const QByteArray file = PlaylistFile::CollectPlayList(col);
    ASSERT_EQ(file.size(), 402);
    EXPECT_EQ(file, entry(0, "A", presetMsg(1), drumMsg(1)) + entry(1, "B", presetMsg(2), drumMsg(2)));
    EXPECT_EQ(file.left(20), "<List0000<NameAName>");
    // Bytes 197 to 200 are entry 0's closing number, so entry 1 starts at byte 201.
    EXPECT_EQ(file.mid(197, 4), "0000");
    EXPECT_EQ(file.mid(201, 9), "<List0001");
    EXPECT_EQ(file.right(9), "List>0001");

    const ColStrClass back = PlaylistFile::GetPlayList(file);
    expectSame(back, col);

    // An empty name: each name block is its two tags.
    ColStrClass unnamed;
    unnamed.Add(presetMsg(3), drumMsg(3), "");
    const QByteArray one = PlaylistFile::CollectPlayList(unnamed);
    // With an empty name, each of the two name blocks loses one byte: 201 - 2 = 199.
    EXPECT_EQ(one.size(), 199);
    EXPECT_EQ(one.mid(9, 20), "<NameName><NameName>");
    expectSame(PlaylistFile::GetPlayList(one), unnamed);

    EXPECT_TRUE(PlaylistFile::CollectPlayList(ColStrClass()).isEmpty());
}

TEST(PlaylistFile, ReaderRules)
{
    const QByteArray e0 = entry(0, "Zero", presetMsg(0), drumMsg(0));
    const QByteArray e1 = entry(1, "One", presetMsg(1), drumMsg(1));
    const QByteArray e2 = entry(2, "Two", presetMsg(2), drumMsg(2));
    const QByteArray e3 = entry(3, "Three", presetMsg(3), drumMsg(3));
    struct Case {
        const char* what;
        QByteArray content;
        std::vector<QByteArray> names;
    };
    // The reader looks entries up by number, so order in the file does not matter, but it stops at
    // the first missing number. Without 0002, entry 0003 is never read, and a damaged 0000 hides
    // an intact 0001. An entry without its drum block is kept with an empty drum message. Every
    // case must also match referenceRead.
    const Case cases[] = {
        {"in order", e0 + e1 + e2 + e3, {"Zero", "One", "Two", "Three"}},
        {"entry 0002 missing", e0 + e1 + e3, {"Zero", "One"}},
        {"blocks out of order", e2 + e0 + e3 + e1, {"Zero", "One", "Two", "Three"}},
        {"nothing", QByteArray(), {}},
        {"a foreign file", QByteArray("F0 00 01 37 some text <List> List>"), {}},
        {"damaged at entry 0000", e0.mid(3) + e1, {}},
        {"a missing drum block", e0 + entry(1, "One", presetMsg(1), drumMsg(1)).replace("<Drum", "<Drxm"),
         {"Zero", "One"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ColStrClass col = PlaylistFile::GetPlayList(c.content);
        ASSERT_EQ(col.Count, qint64(c.names.size()));
        for (size_t k = 0; k < c.names.size(); ++k)
            EXPECT_EQ(col.N[qsizetype(k)], c.names[k]);
        expectSame(col, referenceRead(c.content));
    }
    const ColStrClass noDrum = PlaylistFile::GetPlayList(cases[6].content);
    EXPECT_TRUE(noDrum.D[1].isEmpty());
    EXPECT_EQ(noDrum.P[1], presetMsg(1));
}

TEST(PlaylistFile, FiveThousandAndOneEntriesAreReadAndNoMore)
{
    QByteArray content;
    // Entries 0 to 5001 are written, 5002 in all, but only 5001 are read back.
    for (int k = 0; k <= 5001; ++k)
        content += entry(k, "E" + QByteArray::number(k), presetMsg(k % 100), drumMsg(k % 100));
    const ColStrClass col = PlaylistFile::GetPlayList(content);
    ASSERT_EQ(col.Count, 5001);
    EXPECT_EQ(col.N[5000], "E5000");
    EXPECT_EQ(col.P[4321], presetMsg(21));
    // A third of the file ends partway through an entry, and the reader must stop where
    // referenceRead does.
    const QByteArray part = content.left(content.size() / 3);
    expectSame(PlaylistFile::GetPlayList(part), referenceRead(part));
}

TEST(PlaylistFile, NamesCannotBreakTheFile)
{
    struct Case {
        QByteArray typed;
        QByteArray kept;
    };
    // An angle bracket touching a tag word becomes a space, so a name can neither open nor close a
    // block. A bracket with spaces around it, as in "a < b > c", is kept.
    const Case cases[] = {
        {"Lead <Name> Rhythm", "Lead  Name  Rhythm"},
        {"Prst>Drum>", "Prst Drum "},
        {"<List0001", " List0001"},
        {"a < b > c", "a < b > c"},
        {"<<Prst>>", "< Prst >"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.constData());
        ColStrClass col;
        col.Add(presetMsg(5), drumMsg(5), c.typed);
        col.Add(presetMsg(6), drumMsg(6), "Next");
        EXPECT_EQ(col.N[0], c.kept);
        // Rename applies the same rule as Add.
        col.Rename(1, c.typed);
        EXPECT_EQ(col.N[1], c.kept);
        const ColStrClass back = PlaylistFile::GetPlayList(PlaylistFile::CollectPlayList(col));
        expectSame(back, col);
    }
}

TEST(PlaylistStore, OperationsAtTheirBounds)
{
    // On an empty store, every operation must do nothing.
    ColStrClass col;
    col.Up(0);
    col.Down(0);
    col.RemoveItem(0);
    col.Rename(0, "x");
    col.Remove();
    EXPECT_EQ(col.Count, 0);
    for (int k = 0; k < 3; ++k)
        col.Add(presetMsg(k), drumMsg(k), QByteArray(1, char('a' + k)));
    // Moves past either end and out-of-range indexes leave the order unchanged.
    col.Up(0);
    col.Down(2);
    col.Up(3);
    col.Down(-1);
    EXPECT_EQ(col.N, (QList<QByteArray>{"a", "b", "c"}));
    // Up(2) swaps rows 2 and 1, and the preset and drum messages move with the name.
    col.Up(2);
    EXPECT_EQ(col.N, (QList<QByteArray>{"a", "c", "b"}));
    EXPECT_EQ(col.P[1], presetMsg(2));
    EXPECT_EQ(col.D[1], drumMsg(2));
    col.Down(0);
    EXPECT_EQ(col.N, (QList<QByteArray>{"c", "a", "b"}));
    col.RemoveItem(2);
    EXPECT_EQ(col.Count, 2);
    // Remove() without an index drops the first entry here, leaving "a" with its own preset.
    col.Remove();
    EXPECT_EQ(col.N, (QList<QByteArray>{"a"}));
    EXPECT_EQ(col.P[0], presetMsg(0));

    ColStrClass full;
    for (int k = 0; k < ColStrClass::Capacity; ++k)
        ASSERT_TRUE(full.Add(presetMsg(1), drumMsg(1), "n"));
    // Add returns false once Capacity entries (5001) are held, and the store stays at that size.
    EXPECT_FALSE(full.Add(presetMsg(2), drumMsg(2), "one too many"));
    EXPECT_EQ(full.Count, 5001);
    EXPECT_EQ(full.N.size(), 5001);
    EXPECT_EQ(full.N[5000], "n");
}

TEST(PlaylistFile, SaveAndLoad)
{
    QTemporaryDir dir;
    A____A::MacX = true;
    const QString path = dir.filePath("list.pl3");
    ColStrClass col;
    // An empty list is not saved and leaves no file behind. Saving an empty list over an existing
    // file also fails and keeps the file's content.
    EXPECT_FALSE(PlaylistFile::SavePlaylist(col, path)) << "an empty list has no file";
    EXPECT_FALSE(QFile::exists(path));
    col.Add(presetMsg(1), drumMsg(1), "One");
    ASSERT_TRUE(PlaylistFile::SavePlaylist(col, path));
    const auto loaded = PlaylistFile::LoadPlaylist(path);
    EXPECT_EQ(loaded.result, PlaylistFile::LoadResult::Loaded);
    expectSame(loaded.col, col);
    EXPECT_FALSE(PlaylistFile::SavePlaylist(ColStrClass(), path));
    EXPECT_EQ(PlaylistFile::LoadPlaylist(path).col.Count, 1) << "the file kept its list";

    QFile foreign(dir.filePath("foreign.pl3"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("not a playlist");
    foreign.close();
    // Content that is not a playlist reports Foreign, while a file that does not exist reports
    // Empty.
    EXPECT_EQ(PlaylistFile::LoadPlaylist(foreign.fileName()).result, PlaylistFile::LoadResult::Foreign);
    EXPECT_EQ(PlaylistFile::LoadPlaylist(dir.filePath("missing.pl3")).result, PlaylistFile::LoadResult::Empty);
    A____A::MacX = false;
}

} // namespace
