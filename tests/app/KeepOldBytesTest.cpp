// The one rule for files a run did not read whole: their old bytes are kept
// beside them, once, before anything writes over them.

#include "AppFixture.h"

#include "support/NullViews.h"
#include "app/KeepOldBytes.h"
#include "editor/LMainView.h"
#include "editor/StatusNotice.h"
#include "protocol/ZZZZZ.h"

#include <QDir>

namespace {

// Appends every status text in order, so a test can check for no line or exactly one.
struct StatusLog : NullLMainView {
    QList<QByteArray> lines;
    void setStatus(const QByteArray& t) override { lines << t; }
};

class KeepOldBytesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        A____A::MacX = true;
        // Drops any notice still pending from earlier code so it cannot reach this test's log.
        StatusNotice::takePending();
        LMainSlot::set(&status);
    }
    void TearDown() override
    {
        LMainSlot::clear(&status);
        // Removes any mark left on user.dat so the next test starts unmarked.
        KeepOldBytes::forget(file());
        AppFixture::TearDown();
    }
    QString file() const { return path("user.dat"); }
    // What a run would write over the file after asking.
    bool save(const QByteArray& data)
    {
        // Keeps the order a run follows: keep the old bytes first, and write only if the outcome
        // allows it.
        return KeepOldBytes::mayWrite(KeepOldBytes::beforeOverwrite(file())) && ZZZZZ::Save_File(file(), data);
    }

    StatusLog status;
};

} // namespace

TEST_F(KeepOldBytesTest, OnlyAMarkedFileIsCopiedAndOnlyBeforeTheFirstWrite)
{
    write("user.dat", "the user's bytes");
    write("user.dat.bak", "an older copy");

    // Not marked: written over with no copy made.
    EXPECT_EQ(KeepOldBytes::beforeOverwrite(file()), KeepOldBytes::Outcome::Nothing);
    EXPECT_EQ(read("user.dat.bak"), "an older copy");

    write("user.dat", "the user's bytes");
    KeepOldBytes::markNotReadWhole(file(), ".bak");
    // The first save after marking copies the current bytes over the older .bak and clears the
    // mark.
    ASSERT_TRUE(save("this run's first save"));
    EXPECT_EQ(read("user.dat.bak"), "the user's bytes") << "the older copy is replaced";
    EXPECT_EQ(read("user.dat"), "this run's first save");
    EXPECT_FALSE(KeepOldBytes::isMarked(file()));

    // The file now holds this run's own bytes: a second save must not put
    // them over the kept copy.
    ASSERT_TRUE(save("this run's second save"));
    EXPECT_EQ(read("user.dat.bak"), "the user's bytes");
    EXPECT_TRUE(status.lines.isEmpty()) << "marked quietly";
}

TEST_F(KeepOldBytesTest, KeptCopyHoldsTheBytesOnDiskUnderTheWindowsLayout)
{
    // Files of that layout lead with a byte the writer adds; the copy must
    // not gain a second one.
    A____A::MacX = false;
    App::os_type = 1;
    // A lead zero byte, the records and trailing zeros. The kept copy must equal these bytes
    // exactly, with no second lead byte.
    const QByteArray onDisk = QByteArray(1, '\0') + QByteArray("records") + char(0xF7) + QByteArray(3, '\0');
    write("user.dat", onDisk);
    KeepOldBytes::markNotReadWhole(file(), ".bak");
    EXPECT_EQ(KeepOldBytes::beforeOverwrite(file()), KeepOldBytes::Outcome::Kept);
    EXPECT_EQ(read("user.dat.bak"), onDisk);
}

TEST_F(KeepOldBytesTest, FileThatCannotBeKeptIsNotWrittenOverUntilItCanBe)
{
    write("user.dat", "the user's bytes");
    // A directory under the copy's name makes the copy fail.
    ASSERT_TRUE(QDir(dir.path()).mkpath("user.dat.bak/inside")); // the copy's name is taken
    KeepOldBytes::markNotReadWhole(file(), ".bak", KeepOldBytes::Tell::OnStatusLine);

    // With no copy made, mayWrite refuses, the file keeps its bytes and the mark stays for a later
    // try.
    EXPECT_FALSE(save("this run's save"));
    EXPECT_EQ(read("user.dat"), "the user's bytes");
    EXPECT_TRUE(KeepOldBytes::isMarked(file()));
    EXPECT_TRUE(status.lines.isEmpty()) << "nothing was kept";

    ASSERT_TRUE(QDir(path("user.dat.bak")).removeRecursively());
    EXPECT_TRUE(save("this run's save"));
    EXPECT_EQ(read("user.dat.bak"), "the user's bytes");
    // Tell::OnStatusLine writes its one line only once a copy has really been made.
    EXPECT_EQ(status.lines, QList<QByteArray>{"Kept the old user.dat as user.dat.bak"});
}

TEST_F(KeepOldBytesTest, FileGoneMeanwhileLeavesNothingToKeep)
{
    write("user.dat", "the user's bytes");
    KeepOldBytes::markNotReadWhole(file(), ".bak", KeepOldBytes::Tell::OnStatusLine);
    QFile::remove(file());
    // With the file gone, the mark is dropped and no copy is made.
    EXPECT_EQ(KeepOldBytes::beforeOverwrite(file()), KeepOldBytes::Outcome::Nothing);
    EXPECT_FALSE(QFile::exists(path("user.dat.bak")));
    EXPECT_FALSE(KeepOldBytes::isMarked(file()));
    EXPECT_TRUE(status.lines.isEmpty());
}

TEST_F(KeepOldBytesTest, SetAsideMovesTheFileAndReplacesAnOlderCopy)
{
    write("user.dat", "the user's bytes");
    write("user.dat.bad", "an older copy");
    // setAside does nothing to an unmarked file. Once the file is marked, setAside moves it to the
    // .bad name over the older copy.
    EXPECT_EQ(KeepOldBytes::setAside(file()), KeepOldBytes::Outcome::Nothing) << "not marked";
    EXPECT_TRUE(QFile::exists(file()));

    KeepOldBytes::markNotReadWhole(file(), ".bad");
    EXPECT_EQ(KeepOldBytes::setAside(file()), KeepOldBytes::Outcome::Kept);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_EQ(read("user.dat.bad"), "the user's bytes");
    EXPECT_FALSE(KeepOldBytes::isMarked(file()));
}

TEST_F(KeepOldBytesTest, DataMeansMoreThanTheLeadByteOfTheWindowsLayout)
{
    const struct {
        const char* what;
        int osType;
        QByteArray bytes;
        bool data;
    } cases[] = {
        {"empty", 0, "", false},
        {"one byte", 0, "x", true},
        {"lead byte only", 1, QByteArray(1, '\0'), false},
        {"lead byte and data", 1, QByteArray(1, '\0') + "x", true},
    };
    // Under os_type 1 a lone lead byte counts as no data, so data needs two bytes there but one
    // byte under os_type 0.
    EXPECT_FALSE(KeepOldBytes::holdsData(file())) << "missing";
    for (const auto& c : cases) {
        App::os_type = c.osType;
        write("user.dat", c.bytes);
        EXPECT_EQ(KeepOldBytes::holdsData(file()), c.data) << c.what;
    }
}
