/*
 * Loads and saves the 45000-byte bank image "vxtar3.dat" in a fresh temporary preferences folder
 * for each test. Preset names sit in 50-byte fields from offset 14800, which is 200 × 74, and
 * TARQ_SEQ names from offset 35000, and 35000 + 200 × 50 ends at 45000. The tests cover the first
 * start, a quit save read back after a restart, files of the wrong size, and a user load that
 * refills the existing records in place.
 */
#include "app/App.h"
#include "bank/L_File_load.h"
#include "protocol/A____A.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class BankFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Every test starts from reset stores, and the bank is read from and written to the
        // temporary Pref_Path.
        A____A::resetAll();
        A____A::MacX = true;
        App::Pref_Path = dir.path() + "/";
    }
    QString autoFile() const { return dir.filePath("vxtar3.dat"); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(BankFile, FirstStartGivesInitialRecordsEachInItsOwnSlot)
{
    L_File_load::PreLoadVexora();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(A____A::TARQ_PRG[i]);
        EXPECT_EQ(A____A::TARQ_PRG[i]->Data, QByteArray(74, '\0'));
        EXPECT_EQ(A____A::TARQ_SEQ[i]->Data, QByteArray(51, '\0'));
    }
    EXPECT_EQ(A____A::TARQ_PRG[0]->Name, "Initial Preset");
    EXPECT_EQ(A____A::TARQ_SEQ[199]->Name, "Initial Seq");
    // Slots run 0..199, so slot 200 is empty.
    EXPECT_FALSE(A____A::TARQ_PRG[200]);
    // Renaming slot 5 leaves its neighbours as they were, so each slot holds its own record.
    A____A::TARQ_PRG[5]->Name = "Five";
    EXPECT_EQ(A____A::TARQ_PRG[4]->Name, "Initial Preset");
    EXPECT_EQ(A____A::TARQ_PRG[6]->Name, "Initial Preset");
}

TEST_F(BankFile, QuitWritesTheImageAndRestartRestoresIt)
{
    L_File_load::PreLoadVexora();
    ASSERT_TRUE(L_File_load::PreSave_VexoraTarq());
    QByteArray image = readAll(autoFile());
    ASSERT_EQ(image.size(), 45000);
    // Names are padded with spaces to 50 bytes: 14 letters and 36 spaces.
    EXPECT_EQ(image.mid(14800, 50), QByteArray("Initial Preset") + QByteArray(36, ' '));
    EXPECT_EQ(image.mid(35000, 50), QByteArray("Initial Seq") + QByteArray(39, ' '));

    A____A::TARQ_PRG[3]->Data = QByteArray(74, '\x11');
    // 60 letters, of which the restart gives back only the first 50.
    A____A::TARQ_PRG[3]->Name = QByteArray(60, 'L'); // longer than a field
    A____A::TARQ_SEQ[7]->Name = "Shuffle";
    ASSERT_TRUE(L_File_load::PreSave_VexoraTarq());
    image = readAll(autoFile());

    A____A::resetAll();
    A____A::MacX = true;
    L_File_load::PreLoadVexora();
    EXPECT_EQ(A____A::TARQ_PRG[3]->Data, QByteArray(74, '\x11'));
    EXPECT_EQ(A____A::TARQ_PRG[3]->Name, QByteArray(50, 'L'));
    EXPECT_EQ(A____A::TARQ_SEQ[7]->Name, QByteArray("Shuffle") + QByteArray(43, ' '));
    // The image rebuilt from memory equals the file just read.
    EXPECT_EQ(L_File_load::bankImage(), image);

    // The user's save of the same store is byte-identical to the quit save.
    const QString mine = dir.filePath("mine.vx3");
    ASSERT_TRUE(L_File_load::Save_VexoraTarq(mine));
    EXPECT_EQ(readAll(mine), image);
}

TEST_F(BankFile, WrongSizedFilesAreIgnored)
{
    // Empty, one byte short or one byte over: both the start-up load and a user load ignore the
    // file.
    for (int size : {0, 44999, 45001}) {
        writeAll(autoFile(), QByteArray(size, '\x22'));
        A____A::resetAll();
        L_File_load::PreLoadVexora();
        EXPECT_EQ(A____A::TARQ_PRG[0]->Name, "Initial Preset") << size;

        const QString user = dir.filePath("user.vx3");
        writeAll(user, QByteArray(size, '\x33'));
        L_File_load::Load_Vexora_File(user);
        EXPECT_EQ(A____A::TARQ_PRG[0]->Data, QByteArray(74, '\0')) << size;
    }
}

TEST_F(BankFile, UserLoadKeepsRecordsAndCurrentSlots)
{
    L_File_load::PreLoadVexora();
    A____A::Cur_PST = 12;
    auto slot12 = A____A::TARQ_PRG[12];
    QByteArray image(45000, '\x05');
    const QString path = dir.filePath("other.vx3");
    writeAll(path, image);
    L_File_load::Load_Vexora_File(path);
    // The same record object, refilled in place.
    EXPECT_EQ(A____A::TARQ_PRG[12], slot12); // same object, new contents
    EXPECT_EQ(slot12->Data, QByteArray(74, '\x05'));
    EXPECT_EQ(A____A::Cur_PST, 12);
}
