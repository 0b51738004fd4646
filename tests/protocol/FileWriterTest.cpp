/*
 * Exercises ZZZZZ::Save_File and Save_Settings against a temporary folder. Each writes the whole
 * contents, replacing any old file. When the path can't be written, each returns false and leaves
 * the old file in place with no temporary file behind. A____A::MacX picks the file layout, so
 * SetUp resets shared state and selects the plain one.
 */
#include "protocol/A____A.h"
#include "protocol/ZZZZZ.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class FileWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        A____A::MacX = true;
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

TEST_F(FileWriters, ShorterFileReplacesLongerOne)
{
    const QString path = dir.filePath("vxtar3.dat");
    // A 60000-byte file replaced with 45000 bytes must not keep the old tail.
    ASSERT_TRUE(ZZZZZ::Save_File(path, QByteArray(60000, 'x')));
    ASSERT_TRUE(ZZZZZ::Save_Settings(path, QByteArray(45000, 'y')));
    EXPECT_EQ(readAll(path), QByteArray(45000, 'y'));
}

TEST_F(FileWriters, EmptyDataAndBothEntryPointsAgree)
{
    const QString a = dir.filePath("a.syx"), b = dir.filePath("b.syx");
    // Empty data still creates the file, at size 0.
    ASSERT_TRUE(ZZZZZ::Save_File(a, {}));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_EQ(QFile(a).size(), 0);
    const QByteArray data = QByteArray::fromHex("F0000137030102F7");
    ASSERT_TRUE(ZZZZZ::Save_File(a, data));
    ASSERT_TRUE(ZZZZZ::Save_Settings(b, data));
    EXPECT_EQ(readAll(a), readAll(b));
}

TEST_F(FileWriters, WindowsLayoutLeadsWithOneByte)
{
    // With MacX false, the file starts with a single zero byte before the data.
    A____A::MacX = false;
    const QString path = dir.filePath("w.dat");
    ASSERT_TRUE(ZZZZZ::Save_File(path, "abc"));
    EXPECT_EQ(readAll(path), QByteArray("\0abc", 4));
}

TEST_F(FileWriters, FailedWriteKeepsTheOldFile)
{
    const QString path = dir.filePath("keep.dat");
    ASSERT_TRUE(ZZZZZ::Save_File(path, "old contents"));
    // A folder that does not exist: nothing can be written there.
    EXPECT_FALSE(ZZZZZ::Save_File(dir.filePath("missing/keep.dat"), "new"));
    // An empty path fails too.
    EXPECT_FALSE(ZZZZZ::Save_File(QString(), "new"));
    // Failures no user's rights can override: a folder in the file's place
    // is not replaced, and a file in the folder's place holds no file.
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken/inside"));
    EXPECT_FALSE(ZZZZZ::Save_File(dir.filePath("taken"), "new"));
    EXPECT_TRUE(QFileInfo(dir.filePath("taken/inside")).isDir());
    EXPECT_FALSE(ZZZZZ::Save_File(dir.filePath("keep.dat/inner.dat"), "new"));
    EXPECT_EQ(readAll(path), "old contents");
    // Only keep.dat remains: neither the failed writes nor the replacement left another file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.dat"}) << "no temporary file left";
}
