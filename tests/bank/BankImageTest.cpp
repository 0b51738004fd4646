// The bank image always has the file's shape: a slot whose data lost its size
// is cut or padded with zeros, never the whole quit save dropped.
#include "app/App.h"
#include "bank/L_File_load.h"
#include "protocol/A____A.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test starts from an empty temporary folder as the preference path. State is reset first,
// and then the bank is preloaded, so PreLoadVexora never finds a vxtar3.dat there.
class BankImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The reset comes before MacX and the path are set, so no earlier test's slots or flags
        // reach the preload.
        A____A::resetAll();
        A____A::MacX = true;
        App::Pref_Path = dir.path() + "/";
        L_File_load::PreLoadVexora();
    }
    void TearDown() override
    {
        // The path is cleared and the state reset again, so a later test never writes into this
        // test's removed folder.
        App::Pref_Path.clear();
        A____A::resetAll();
    }
    QTemporaryDir dir;
};

// The image layout follows from the offsets checked here: 200 presets of 74 bytes from 0, 200
// names of 50 bytes from 14800 (200*74), and 200 drum beats of 51 bytes from 24800 (14800 +
// 200*50).
TEST_F(BankImage, WrongSizedSlotsStillGiveA45000ByteQuitSave)
{
    A____A::TARQ_PRG[3]->Data = QByteArray(80, char(0x11));   // too long: cut
    A____A::TARQ_PRG[4]->Data = QByteArray(10, char(0x22));   // too short: zero-padded
    A____A::TARQ_SEQ[5]->Data.clear();                        // empty
    A____A::TARQ_SEQ[6]->Data = QByteArray(60, char(0x33));
    A____A::TARQ_PRG[7]->Name = "Seven";

    const QByteArray image = L_File_load::bankImage();
    ASSERT_EQ(image.size(), L_File_load::BankFileSize);
    EXPECT_EQ(image.mid(74 * 3, 74), QByteArray(74, char(0x11)));
    // Preset 4 starts at 296. Its 10 bytes are followed by 64 zeros, making up 74.
    EXPECT_EQ(image.mid(74 * 4, 74), QByteArray(10, char(0x22)) + QByteArray(64, '\0'));
    // Drum beat 5 starts at 24800 + 255 = 25055. The cleared slot becomes 51 zeros.
    EXPECT_EQ(image.mid(24800 + 51 * 5, 51), QByteArray(51, '\0'));
    EXPECT_EQ(image.mid(24800 + 51 * 6, 51), QByteArray(51, char(0x33)));
    EXPECT_EQ(image.mid(74 * 5, 74), QByteArray(74, '\0')) << "the slots around keep their places";
    // A name is padded with spaces, not zeros: "Seven" plus 45 spaces makes 50 bytes, at 14800 +
    // 350.
    EXPECT_EQ(image.mid(14800 + 50 * 7, 50), QByteArray("Seven") + QByteArray(45, ' '));

    // The quit save writes byte for byte what bankImage returns.
    ASSERT_TRUE(L_File_load::PreSave_VexoraTarq());
    QFile f(dir.filePath("vxtar3.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), image);
}

TEST_F(BankImage, ABankWithBytesOf80hLoadsAtStartUp)
{
    QByteArray image = L_File_load::bankImage();
    // Byte 2 of preset 9 (offset 668) and byte 0 of drum beat 9 (offset 25259) get the high bit.
    // The start-up load must still take the file.
    image[74 * 9 + 2] = char(0x80);
    image[24800 + 51 * 9] = char(0xFF);
    {
        QFile f(dir.filePath("vxtar3.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(image);
    }
    // This repeats SetUp's reset and MacX, so the values come from the written file and not from
    // the memory already filled.
    A____A::resetAll();
    A____A::MacX = true;
    L_File_load::PreLoadVexora();
    EXPECT_EQ(A____A::TARQ_PRG[9]->Data, image.mid(74 * 9, 74));
    EXPECT_EQ(A____A::TARQ_SEQ[9]->Data, image.mid(24800 + 51 * 9, 51));
    EXPECT_EQ(L_File_load::bankImage(), image) << "and the next quit writes it back as it came";
}

} // namespace
