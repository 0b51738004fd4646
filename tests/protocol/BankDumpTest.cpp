/*
 * Feeds user-bank dumps built by dumpOf into MidiExclRec and checks the bank mirrors, slot names,
 * window stubs and requests the handler leaves. In the whole-bank test the code plays the unit:
 * each request the handler schedules in mrec.requests is answered with the matching dump. So the
 * order of slots comes from the handler alone. Other tests cover the open preset bank window,
 * broken dumps, and dumps outside a receive, which go to the current slot unless it is past the
 * bank's end.
 */
#include "params/ShortNames.h"
// User-bank dumps: the whole-bank receive driven by the dumps, and single
// dumps of the current slot.
#include "ProtocolFixture.h"

#include "protocol/TARQ_MIDI_Module.h"

using namespace TARQ_MIDI_Module;

class BankDump : public ProtocolFixture {};

TEST_F(BankDump, WholeBankReceiveRequestsEverySlotOnceAndCloses)
{
    // What the unit holds: different from the mirror in every slot but 10 and 20.
    auto unitPreset = [](int s) { return (s == 10) ? packedPreset(10) : packedPreset(1000 + s); };
    auto unitDrum = [](int s) { return (s == 20) ? packedDrum(20) : packedDrum(1000 + s); };
    A____A::TARQ_PRG[10]->Name = "Kept preset name";
    A____A::TARQ_SEQ[20]->Name = "Kept drum name";

    // As the window's Start button does.
    A____A::Receive_ON = true;
    A____A::Receive_TYPE = 1;
    Midi_Module::BarPosEN = false;
    A____A::Rec_PST = 0;
    // Seeded with the first request, (5, 0). Type 5 is answered with a 0x02 dump, anything else
    // with a 0x03 dump.
    std::vector<std::pair<int, int>> asked{{5, 0}};
    std::vector<QByteArray> stats;
    size_t served = 0;
    // The 500 cap ends the loop if the handler never closes the window.
    while (served < asked.size() && served < 500) {
        const auto [type, slot] = asked[served++];
        MidiExclRec(type == 5 ? dumpOf(0x02, unitPreset(slot)) : dumpOf(0x03, unitDrum(slot)));
        stats.push_back(mrec.stat);
        if (!mrec.closed) {
            ASSERT_FALSE(Midi_Module::BarPosEN) << "the bars stay still while the window is open";
        }
        if (!mrec.closed) {
            // Exactly one request per dump, so the last request is always the one to answer next.
            ASSERT_EQ(mrec.requests.size(), served) << "one scheduled request per dump";
            asked.push_back(mrec.requests.back());
        }
    }

    // 200 preset slots 0 to 199 in order, then 200 drum-beat slots.
    ASSERT_EQ(asked.size(), 400u);
    for (int s = 0; s < 200; ++s) {
        EXPECT_EQ(asked[s], std::make_pair(5, s));
        EXPECT_EQ(asked[200 + s], std::make_pair(6, s));
    }
    EXPECT_TRUE(mrec.closed);
    EXPECT_EQ(mrec.pbar, 400);
    EXPECT_FALSE(A____A::Receive_ON);
    EXPECT_TRUE(Midi_Module::BarPosEN) << "the bars follow the clock again once the window has closed";
    EXPECT_EQ(A____A::Rec_PST, 200);
    EXPECT_TRUE(rec.sent.empty()) << "requests go out on the window's timer, not from the handler";

    // Slot numbers in the status count from 1: the seventh dump, index 6, shows 7. Index 199, the
    // last preset, shows the finished message instead.
    EXPECT_EQ(stats[6], "Receiving User Bank Preset: 7");
    EXPECT_EQ(stats[199], "User Preset Bank Received");
    EXPECT_EQ(stats[200], "Receiving User Bank Drum: 1");
    EXPECT_EQ(stats[398], "Receiving User Bank Drum: 199");

    for (int s = 0; s < 200; ++s) {
        EXPECT_EQ(A____A::TARQ_PRG[s]->Data, unitPreset(s));
        EXPECT_EQ(A____A::TARQ_SEQ[s]->Data, unitDrum(s));
    }
    EXPECT_EQ(A____A::TARQ_PRG[10]->Name, "Kept preset name");
    EXPECT_EQ(A____A::TARQ_SEQ[20]->Name, "Kept drum name");
    EXPECT_EQ(A____A::TARQ_PRG[11]->Name, Tarq_Functions_3::GetPrgName(presetValues(1011)));
    EXPECT_EQ(A____A::TARQ_SEQ[21]->Name, Tarq_Functions_3::GetSeqName(drumValues(1021)));

    // The drum window's list is written for every drum beat, the closed
    // preset bank window never, the drum-beat bank window never.
    EXPECT_EQ(lseq.rows.size(), 200u);
    EXPECT_EQ(lseq.rows[20], std::make_pair(20, QByteArray("Kept drum name")));
    EXPECT_TRUE(pstBn.rows.empty());
    EXPECT_TRUE(drmBn.rows.empty());
    EXPECT_TRUE(main.curPNo.isEmpty()) << "the main window is not touched during a receive";
}

TEST_F(BankDump, PresetBankWindowFollowsAReceiveWhileOpen)
{
    // Rec_PST 199 is the last preset slot. Its dump fills the bar to 200, wraps Rec_PST to 0 and
    // asks for drum-beat slot 0.
    A____A::Receive_ON = true;
    A____A::PstBn_Win = true;
    A____A::Rec_PST = 199;
    MidiExclRec(dumpOf(0x02, packedPreset(777)));
    ASSERT_EQ(pstBn.rows.size(), 1u);
    EXPECT_EQ(pstBn.rows[0].first, 199);
    EXPECT_EQ(mrec.pbar, 200);
    EXPECT_EQ(A____A::Rec_PST, 0);
    EXPECT_EQ(mrec.requests.back(), std::make_pair(6, 0));
}

TEST_F(BankDump, BrokenDumpStopsTheReceive)
{
    A____A::Receive_ON = true;
    A____A::Rec_PST = 5;
    mrec.stat = "Receiving User Bank Preset: 5";
    mrec.pbar = 5;
    const QByteArray good = dumpOf(0x02, packedPreset(900));
    QByteArray corrupt = good;
    corrupt[40] = char(0x85);
    QByteArray header = good;
    header[2] = char(0xF7);
    // Four broken forms: last byte replaced by 0x01, cut to 60 bytes, byte 40 set to 0x85, and
    // byte 2 set to F7. Each must leave the slot, the count, the bar and the window as they were.
    for (const QByteArray& bad : {good.chopped(1) + char(0x01), good.left(60), corrupt, header}) {
        MidiExclRec(bad);
        EXPECT_TRUE(mrec.requests.empty());
        EXPECT_EQ(A____A::Rec_PST, 5);
        EXPECT_EQ(mrec.pbar, 5);
        EXPECT_FALSE(mrec.closed);
        EXPECT_EQ(A____A::TARQ_PRG[5]->Data, packedPreset(5));
    }
    // Without its F7 it is still taken.
    MidiExclRec(good.chopped(1));
    EXPECT_EQ(A____A::Rec_PST, 6);
    EXPECT_EQ(A____A::TARQ_PRG[5]->Data, packedPreset(900));
}

TEST_F(BankDump, OutsideAReceiveTheDumpIsTheCurrentSlot)
{
    A____A::Cur_PST = 7;
    A____A::Cur_SEQ = 33;
    MidiExclRec(dumpOf(0x02, packedPreset(7)));
    EXPECT_EQ(main.curPNo, "007");
    EXPECT_EQ(main.curPName, "Bank preset 7") << "same data: the slot keeps its name";
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(A____A::GPVal[i], uchar(presetValues(7)[i])) << i;
    // The preset dump is shown but not sent back, and exactly one request follows.
    ASSERT_EQ(rec.sent.size(), 1u) << "shown without sending, then the drum-beat edit buffer is asked for";
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(QByteArray::fromHex("F000013703010CF7")));

    rec.clear();
    MidiExclRec(dumpOf(0x03, packedDrum(500)));
    // The drum-beat dump completes the pair, so nothing more is asked for.
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(A____A::TARQ_SEQ[33]->Data, packedDrum(500));
    const QByteArray generated = Tarq_Functions_3::GetSeqName(drumValues(500));
    EXPECT_EQ(A____A::TARQ_SEQ[33]->Name, generated);
    EXPECT_EQ(main.curBNo, "033");
    EXPECT_EQ(main.curBNameText, generated);
    EXPECT_EQ(A____A::GSVal[8], uchar(drumValues(500)[8]));
    ASSERT_EQ(lseq.rows.size(), 1u);
    EXPECT_EQ(lseq.rows[0], std::make_pair(33, generated));
    EXPECT_FALSE(A____A::GONOT);
}

TEST_F(BankDump, OneChangedByteGivesTheGeneratedName)
{
    A____A::Cur_PST = 12;
    QByteArray changed = packedPreset(12);
    // Flipping the low bit of byte 30 makes the data differ from the slot's. The name is then
    // generated from the unpacked values.
    changed[30] = char(changed[30] ^ 0x01);
    MidiExclRec(dumpOf(0x02, changed));
    EXPECT_EQ(A____A::TARQ_PRG[12]->Data, changed);
    EXPECT_EQ(A____A::TARQ_PRG[12]->Name,
              Tarq_Functions_3::GetPrgName(TARQ_Code_Module::UnPackTarq(changed)));
}

TEST_F(BankDump, CurrentSlotPastTheBankStoresNothing)
{
    // A system dump may make the current preset 230; the bank ends at 199.
    A____A::Cur_PST = 230;
    A____A::Cur_SEQ = 250;
    MidiExclRec(dumpOf(0x02, packedPreset(3)));
    MidiExclRec(dumpOf(0x03, packedDrum(3)));
    EXPECT_EQ(main.curPNo, "230");
    EXPECT_EQ(main.curPName, "");
    EXPECT_EQ(main.curBNo, "250");
    EXPECT_TRUE(lseq.rows.empty());
    // Index 200 stays null: nothing is created for slots past the bank, and no drum list row is
    // written.
    EXPECT_EQ(A____A::TARQ_PRG[200], nullptr);
    EXPECT_EQ(A____A::TARQ_SEQ[200], nullptr);
}
