/*
 * Exercises the ZZZZZ senders over ProtocolFixture's filled bank. Edit-buffer loads send a dump
 * and then run the received-data path as an echo. Stores send a slot select immediately followed
 * by the store dump, and WRITE_TO_TARQ dispatches on WRTYPE. Tests read outcomes from the recorded
 * sends and the fake windows, and several check that refused input leaves the bank, the current
 * slots and the dialog as they were.
 */
#include "params/ShortNames.h"
// Edit-buffer loads with their echo, stores into a slot, and the write dialog's OK.
#include "ProtocolFixture.h"

#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"

class Senders : public ProtocolFixture {};

TEST_F(Senders, EditLoadSendsThenEchoesAndAsksForTheDrumBeat)
{
    VexoraTar_Prog arg;
    arg.Data = packedPreset(77);
    arg.Name = "My own preset";
    A____A::COPY_PRG_ON = true;
    ZZZZZ::Send_Edit_Preset(arg);
    // Changing the argument after the call shows that the edit buffer keeps its own copy of the
    // name.
    arg.Name = "changed afterwards";

    // There are two sends: the preset dump as type 0B, then the drum edit-buffer request 0C from
    // the message catalogue.
    ASSERT_EQ(rec.sent.size(), 2u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(dumpOf(0x0B, packedPreset(77))));
    EXPECT_TRUE(rec.sent[0].echo);
    EXPECT_EQ(hex(rec.sent[1].bytes), hex(QByteArray::fromHex("F000013703010CF7")));
    EXPECT_EQ(A____A::TARQ_PED->Name, "My own preset");
    EXPECT_EQ(main.curPName, "My own preset");
    EXPECT_TRUE(main.curPNo.isEmpty()) << "the echo leaves the number label";
    EXPECT_EQ(A____A::GPVal[20], uchar(presetValues(77)[20]));
    ASSERT_TRUE(A____A::COPY_PRG);
    EXPECT_EQ(A____A::COPY_PRG->Name, "My own preset") << "a pending copy is served from what was sent";
    EXPECT_FALSE(A____A::GONOT);

    rec.clear();
    VexoraTar_Seq drum;
    drum.Data = packedDrum(3);
    drum.Name = "My beat";
    ZZZZZ::Send_Edit_Drum(drum);
    ASSERT_EQ(rec.sent.size(), 1u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(dumpOf(0x0D, packedDrum(3))));
    EXPECT_EQ(main.curBNameText, "My beat");
    EXPECT_EQ(A____A::GSVal[8], uchar(drumValues(3)[8]));
}

TEST_F(Senders, ConvertedItemsEchoThroughTheFullReceivePath)
{
    // Seed 4's data are those of bank slot 4, the current preset, so the bank's name is shown.
    // Seed 400's data differ, so the name comes from GetPrgName on the values, not from the
    // argument's "Converted".
    A____A::Cur_PST = 4;
    A____A::Cur_SEQ = 6;
    struct Case {
        int seed;
        QByteArray expectedName;
    } cases[] = {
        {4, "Bank preset 4"},
        {400, Tarq_Functions_3::GetPrgName(presetValues(400))},
    };
    for (const auto& c : cases) {
        VexoraTar_Prog arg;
        arg.Data = packedPreset(c.seed);
        arg.Name = "Converted";
        ZZZZZ::Send_Edit_PresetV3(arg);
        EXPECT_EQ(main.curPName, c.expectedName);
        EXPECT_EQ(A____A::TARQ_PED->Name, c.expectedName);
        // Unlike Send_Edit_Preset, the full receive path also sets the number label to the current
        // slot.
        EXPECT_EQ(main.curPNo, "004");
    }
    VexoraTar_Seq drum;
    drum.Data = packedDrum(6);
    drum.Name = "Converted";
    ZZZZZ::Send_Edit_DrumV3(drum);
    EXPECT_EQ(A____A::TARQ_SED->Name, "Bank drum 6");
}

TEST_F(Senders, StoreSelectsThenStoresWithNothingBetween)
{
    // Preset 7 is selected as 07 00, low nibble first, then stored with type 02. Drum 150 (96h) is
    // selected as 06 09 and stored with type 03.
    ZZZZZ::Send_Write_Preset(packedPreset(900), 7, "Stored preset");
    ASSERT_EQ(rec.sent.size(), 2u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(QByteArray::fromHex("F00001370301090700F7")));
    EXPECT_EQ(hex(rec.sent[1].bytes), hex(dumpOf(0x02, packedPreset(900))));
    EXPECT_EQ(A____A::Cur_PST, 7);
    EXPECT_EQ(A____A::TARQ_PRG[7]->Data, packedPreset(900));
    EXPECT_EQ(A____A::TARQ_PRG[7]->Name, "Stored preset");
    EXPECT_EQ(main.curPNo, "007");
    EXPECT_EQ(main.curPName, "Stored preset");
    EXPECT_TRUE(pstBn.rows.empty()) << "bank window closed";

    rec.clear();
    // Only the drum bank window is flagged open, so only its grid and the sequencer list receive
    // the new row.
    A____A::DrmBn_Win = true;
    ZZZZZ::Send_Write_Drum(packedDrum(900), 150, "Stored beat");
    ASSERT_EQ(rec.sent.size(), 2u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(QByteArray::fromHex("F00001370301080609F7")));
    EXPECT_EQ(hex(rec.sent[1].bytes), hex(dumpOf(0x03, packedDrum(900))));
    EXPECT_EQ(A____A::Cur_SEQ, 150);
    EXPECT_EQ(main.curBNo, "150");
    EXPECT_EQ(main.curBNameText, "Stored beat");
    EXPECT_EQ(drmBn.rows, (std::vector<std::pair<int, QByteArray>>{{150, "Stored beat"}}));
    EXPECT_EQ(lseq.rows, (std::vector<std::pair<int, QByteArray>>{{150, "Stored beat"}}));
}

TEST_F(Senders, ConvertedStoresRefreshOnlyTheirList)
{
    // The V3 stores update the list and the current slot, but they leave the main panel's number
    // labels empty.
    A____A::PstBn_Win = true;
    ZZZZZ::Send_Write_PresetV3(packedPreset(901), 3, "V3 preset");
    EXPECT_EQ(pstBn.rows, (std::vector<std::pair<int, QByteArray>>{{3, "V3 preset"}}));
    EXPECT_EQ(A____A::Cur_PST, 3);
    EXPECT_TRUE(main.curPNo.isEmpty());

    ZZZZZ::Send_Write_DrumV3(packedDrum(901), 12, "V3 beat");
    EXPECT_EQ(lseq.rows, (std::vector<std::pair<int, QByteArray>>{{12, "V3 beat"}}));
    EXPECT_TRUE(drmBn.rows.empty());
    EXPECT_TRUE(main.curBNo.isEmpty());
    EXPECT_EQ(A____A::Cur_SEQ, 12);
    ASSERT_EQ(rec.sent.size(), 4u);
    // Byte 6 follows the six header bytes: the drum store still sends a drum select (08) and then
    // the drum dump (03).
    EXPECT_EQ(uchar(rec.sent[2].bytes[6]), 0x08);
    EXPECT_EQ(uchar(rec.sent[3].bytes[6]), 0x03);
}

TEST_F(Senders, WriteDialogOk)
{
    struct Case {
        int wrtype;
        int expectedSends;
    } cases[] = {{0, 0}, {2, 2}, {3, 2}, {5, 0}};
    for (const auto& c : cases) {
        rec.clear();
        writeSnd.closed = 0;
        A____A::WRTYPE = c.wrtype;
        A____A::WriteStr = c.wrtype == 3 ? packedDrum(950) : packedPreset(950);
        ZZZZZ::WRITE_TO_TARQ(20, "From dialog");
        EXPECT_EQ(int(rec.sent.size()), c.expectedSends) << c.wrtype;
        EXPECT_EQ(A____A::WRTYPE, 0);
        EXPECT_EQ(writeSnd.closed, 1);
    }
    // The loop writes slot 20 twice: the preset from WRTYPE 2 and the drum beat from WRTYPE 3.
    EXPECT_EQ(A____A::TARQ_PRG[20]->Data, packedPreset(950));
    EXPECT_EQ(A____A::TARQ_SEQ[20]->Data, packedDrum(950));
    EXPECT_EQ(A____A::TARQ_SEQ[20]->Name, "From dialog");
}

TEST_F(Senders, RefusedWriteKeepsTheRequestAndTheDialog)
{
    // OK after WRTYPE moved to drum beats while WriteStr still holds a preset.
    A____A::WRTYPE = 3;
    A____A::WriteStr = packedPreset(951);
    EXPECT_FALSE(ZZZZZ::WRITE_TO_TARQ(30, "Mixed"));
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(A____A::WRTYPE, 3);
    EXPECT_EQ(writeSnd.closed, 0);
    A____A::WriteStr = packedDrum(951);
    EXPECT_TRUE(ZZZZZ::WRITE_TO_TARQ(30, "Mixed"));
    EXPECT_EQ(A____A::WRTYPE, 0);
    EXPECT_EQ(writeSnd.closed, 1);
    EXPECT_EQ(A____A::TARQ_SEQ[30]->Data, packedDrum(951));
}

TEST_F(Senders, SlotsOutsideTheBankAndBrokenDataAreRefused)
{
    // Slots -1, 200 and 4000 lie outside 0-199, so element 200 must still be null afterwards.
    for (int slot : {-1, 200, 4000}) {
        ZZZZZ::Send_Write_Preset(packedPreset(1), slot, "x");
        ZZZZZ::Send_Write_DrumV3(packedDrum(1), slot, "x");
    }
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(A____A::Cur_PST, 0);
    EXPECT_EQ(A____A::TARQ_PRG[200], nullptr);

    // A byte that would end the SysEx early, or data of the wrong size (the
    // other kind's, a cut one), is refused whole: nothing sent, slot and
    // current slot untouched.
    QByteArray broken = packedPreset(2);
    // F7h inside the data would end the SysEx message early.
    broken[10] = char(0xF7);
    const QByteArray before = A____A::TARQ_PRG[8] ? A____A::TARQ_PRG[8]->Data : QByteArray();
    EXPECT_FALSE(ZZZZZ::Send_Write_Preset(broken, 8, "Broken"));
    EXPECT_FALSE(ZZZZZ::Send_Write_Preset(packedDrum(2), 8, "Drum data"));
    EXPECT_FALSE(ZZZZZ::Send_Write_Drum(packedPreset(2), 8, "Preset data"));
    EXPECT_FALSE(ZZZZZ::Send_Write_Drum(packedDrum(2).left(50), 8, "Short"));
    EXPECT_FALSE(ZZZZZ::Send_Write_PresetV3(broken, 8, "Broken"));
    EXPECT_FALSE(ZZZZZ::Send_Write_DrumV3(packedPreset(2), 8, "Preset data"));
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(A____A::Cur_PST, 0);
    EXPECT_EQ(A____A::Cur_SEQ, 0);
    EXPECT_EQ(A____A::TARQ_PRG[8] ? A____A::TARQ_PRG[8]->Data : QByteArray(), before);
    // The same slot with valid preset data is accepted, which shows the refusals came from the
    // data and not from the slot.
    EXPECT_TRUE(ZZZZZ::Send_Write_Preset(packedPreset(2), 8, "Fine"));
    EXPECT_EQ(rec.sent.size(), 2u);
    rec.clear();

    rec.clear();
    VexoraTar_Prog arg;
    arg.Data = broken;
    arg.Name = "Broken";
    ZZZZZ::Send_Edit_Preset(arg);
    EXPECT_TRUE(rec.sent.empty()) << "not sent, and the echo ignores it";
}
