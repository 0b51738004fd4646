// Files as they come: a bank file may hold any bytes, and a file dropped on
// the main window may be anything at all.
#include "support/NullViews.h"
#include "BankWindowFixture.h"

#include "app/App.h"
#include "bank/L_File_load.h"
#include "editor/LMainView.h"
#include "editor/Menus_Module.h"
#include "protocol/ZZZZZ_Senders.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Keeps the last status text so that a test can check the message the main view was given.
struct StatusLine : NullLMainView {
    QByteArray status;
    void setStatus(const QByteArray& t) override { status = t; }
};

class BankInput : public BankWindowFixture {
protected:
    void SetUp() override
    {
        BankWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The view is registered after the base SetUp and removed before the base TearDown, in
        // reverse order.
        LMainSlot::set(&main);
    }
    void TearDown() override
    {
        LMainSlot::clear(&main);
        BankWindowFixture::TearDown();
    }
    // Writes the bytes into the temporary folder and returns the full path, ready to hand to a
    // loader.
    QString file(const char* name, const QByteArray& data) const
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return f.fileName();
    }
    QTemporaryDir dir;
    StatusLine main;
};

// A bank file with a 0x80 in preset 20 and a 0xF7 in drum beat 30 loads unchanged. Sending,
// copying, pasting and writing those slots must all refuse them.
TEST_F(BankInput, ABankWithBytesOf80hLoadsButItsSlotNeverGoesOut)
{
    QByteArray image = L_File_load::bankImage();
    image[74 * 20 + 3] = char(0x80);          // preset 20
    image[24800 + 51 * 30 + 7] = char(0xF7);  // drum beat 30
    L_File_load::Load_Vexora_File(file("odd.vx3", image));
    ASSERT_EQ(A____A::TARQ_PRG[20]->Data, image.mid(74 * 20, 74)) << "any 45000 bytes load";
    ASSERT_EQ(A____A::TARQ_SEQ[30]->Data, image.mid(24800 + 51 * 30, 51));

    // The recorder is emptied here, so only the menu actions below are checked for output.
    rec.clear();
    Menus_Module::Lmenu_mnuPopSend_Click(20);
    Menus_Module::LmenuS_mnuPopSend_Click(30);
    Menus_Module::Lmenu_mnuPopCopy_Click(20);
    Menus_Module::LmenuS_mnuPopCopy_Click(30);
    // The copies of the damaged slots did not take, so pasting into 21 and 31 must leave their
    // packed data as it was.
    Menus_Module::Lmenu_mnuPopPaste_Click(21);
    Menus_Module::LmenuS_mnuPopPaste_Click(31);
    // WRTYPE and WriteStr are set as a write request would set them. The damaged bytes make
    // WRITE_TO_TARQ return false.
    A____A::WRTYPE = 2;
    A____A::WriteStr = A____A::TARQ_PRG[20]->Data;
    EXPECT_FALSE(ZZZZZ::WRITE_TO_TARQ(22, "Broken"));
    // No message at all went out, not even a partial one.
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(A____A::TARQ_PRG[21]->Data, packedPreset(21));
    EXPECT_EQ(A____A::TARQ_SEQ[31]->Data, packedDrum(31));
}

// The file size limit, checked from both sides. 1000 filler bytes before the dump still load,
// while MaxSinglePresetFile filler bytes plus the dump are refused unread.
TEST_F(BankInput, ADroppedFileOverOneMegabyteIsNotRead)
{
    const QByteArray msg = dumpOf(0x0B, packedPreset(4));
    // Bytes without F0 in front of one good message: loads when small.
    EXPECT_TRUE(L_File_load::Load_Vexora_SinglePreset(file("small.syx", QByteArray(1000, 'x') + msg)));
    // The recorder is cleared after the small load, so any send from the big file would show on
    // its own.
    rec.clear();
    const QByteArray big = QByteArray(L_File_load::MaxSinglePresetFile, 'x') + msg;
    EXPECT_FALSE(L_File_load::Load_Vexora_SinglePreset(file("big.syx", big)));
    EXPECT_EQ(main.status, "File not loaded");
    EXPECT_TRUE(rec.sent.empty());
}

} // namespace
