// Generation-2 messages: what goes to the unit, what comes back outside a
// receive, and the guards of the dump handlers.
#include "support/NullViews.h"
#include "ConverterFixture.h"

#include "bank/BankReceive.h"
#include "bank/M_RECView.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace {

struct RecFake : NullM_RECView {
    bool answer = true;
    std::vector<std::tuple<int, int, int>> asked;
    QByteArray stat;
    int pbar = -1, closed = 0;
    void setStat(const QByteArray& t) override { stat = t; }
    void setPBar(int v) override { pbar = v; }
    void Fire_ReqV2(int t, int s, int x) override { asked.emplace_back(t, s, x); }
    bool takeDump(int type, bool gen2) override { return answer && gen2 && (type == 5 || type == 6); }
    void close() override { ++closed; }
};

class Gen2Messages : public ConverterFixture {
protected:
    void SetUp() override
    {
        ConverterFixture::SetUp();
        M_RECSlot::set(&rec);
    }
    void TearDown() override
    {
        M_RECSlot::clear(&rec);
        ConverterFixture::TearDown();
    }
    RecFake rec;
};

} // namespace

TEST_F(Gen2Messages, RequestsAndParameterChanges)
{
    struct Case {
        int type, n;
        QByteArray want;
    } cases[] = {
        {5, 7, QByteArray::fromHex("F0000137020105 07F7")},
        {6, 99, QByteArray::fromHex("F000013702010663F7")},
        {10, 3, QByteArray::fromHex("F00001370201 0AF7")},
        {12, 0, QByteArray::fromHex("F00001370201 0CF7")},
        {14, 0, QByteArray::fromHex("F00001370201 0EF7")},
        {4, 0, {}},
        {5, 128, {}},
        {6, -1, {}},
    };
    for (const auto& c : cases) {
        sent.clear();
        Tarq_Functions_2::Dump_ReqestV2(c.type, c.n, 9);
        EXPECT_EQ(sent.messages(), c.want.isEmpty() ? std::vector<QByteArray>{} : std::vector<QByteArray>{c.want})
            << c.type << "/" << c.n;
        for (const auto& s : sent.sent)
            EXPECT_TRUE(s.echo);
    }
    sent.clear();
    V2V3Module::SendLMPV2(2, 0, 137);
    EXPECT_EQ(sent.messages(), std::vector<QByteArray>{QByteArray::fromHex("F000013702010102000908F7")});
}

TEST_F(Gen2Messages, DumpsOutsideAReceive)
{
    const QByteArray p = v2Message(2, v2Preset(1)), d = v2Message(3, v2Drum(5));
    ASSERT_TRUE(V2V3Module::SortV2File(v2Message(2, v2Preset(0)) + QByteArray(d).repeated(20)));
    V2V3Module::Cur_SEQV2 = 12;
    const QByteArray before = V2V3Module::SaveV2Str;
    TARQ_MIDI_Module::MidiExclRec(p);
    EXPECT_EQ(V2V3Module::rowCount(V2V3View::PrGridV2), 1) << "a preset dump outside a receive changes nothing";
    const QByteArray d12 = v2Message(3, v2Drum(12));
    TARQ_MIDI_Module::MidiExclRec(d12.chopped(1)); // completed with its F7
    EXPECT_EQ(A____A::TARQ_SEQV2[12]->Data, v2Drum(12));
    EXPECT_EQ(lists.rows[V2V3View::DrGridV2][12].name, A____A::TARQ_SEQV2[12]->Name);
    EXPECT_EQ(V2V3Module::SaveV2Str, before);
    EXPECT_EQ(V2V3Module::rowCount(V2V3View::DrGridV2), 20);
    EXPECT_FALSE(A____A::GONOT);

    // A reply for a row the list does not have sets no cell.
    V2V3Module::Cur_SEQV2 = 150;
    TARQ_MIDI_Module::MidiExclRec(d12);
    EXPECT_EQ(A____A::TARQ_SEQV2[150]->Data, v2Drum(12));
    EXPECT_EQ(lists.rows[V2V3View::DrGridV2].size(), 20u);

    // Broken dumps: wrong length, a byte of 80h or more.
    V2V3Module::Cur_SEQV2 = 3;
    QByteArray bad = v2Message(3, v2Drum(7));
    bad[20] = char(0x90);
    for (const QByteArray& m : {bad, v2Message(3, v2Drum(7)) + char(0), v2Message(3, v2Drum(7)).left(50)})
        TARQ_MIDI_Module::MidiExclRec(m);
    EXPECT_EQ(A____A::TARQ_SEQV2[3]->Data, v2Drum(5));

    // Within 3 s of a receive closed with a request out, the reply is dropped.
    CaptureExpiry::arm("bank-receive-late", [] {}, 3000);
    EXPECT_TRUE(BankReceive::lateAnswersDropped());
    TARQ_MIDI_Module::MidiExclRec(v2Message(3, v2Drum(8)));
    EXPECT_EQ(A____A::TARQ_SEQV2[3]->Data, v2Drum(5));
}

TEST_F(Gen2Messages, ReceiveTakesOnlyWhatItAskedFor)
{
    A____A::Receive_ON = true;
    A____A::Receive_TYPE = 88;
    A____A::Rec_PST = 0;
    const QByteArray p81 = v2Message(2, v2Preset(0)).chopped(1);
    TARQ_MIDI_Module::MidiExclRec(p81);
    EXPECT_EQ(V2V3Module::rowCount(V2V3View::PrGridV2), 1);
    EXPECT_EQ(V2V3Module::SaveV2Str, p81 + char(0xF7));
    EXPECT_EQ(rec.stat, "Receiving V2 User Bank Preset: 1");
    EXPECT_EQ(rec.pbar, 1);
    // The next request goes through the window's timer, which paces it.
    EXPECT_EQ(rec.asked, (std::vector<std::tuple<int, int, int>>{{5, 1, 0}}));
    TARQ_MIDI_Module::MidiExclRec(v2Message(2, v2Preset(1)) + char(0)); // 83 bytes
    EXPECT_EQ(A____A::Rec_PST, 1);
    rec.answer = false; // not the answer the window waits for
    TARQ_MIDI_Module::MidiExclRec(v2Message(2, v2Preset(1)));
    EXPECT_EQ(A____A::Rec_PST, 1);
    rec.answer = true;
    A____A::Receive_TYPE = 1; // a generation-3 transfer
    TARQ_MIDI_Module::MidiExclRec(v2Message(2, v2Preset(1)));
    TARQ_MIDI_Module::MidiExclRec(v2Message(3, v2Drum(1)));
    EXPECT_EQ(A____A::Rec_PST, 1);
    EXPECT_EQ(V2V3Module::rowCount(V2V3View::DrGridV2), 0);
    EXPECT_FALSE(A____A::GONOT);
}

TEST_F(Gen2Messages, ReceiveRefusesADumpWithAStatusByteInItsHeader)
{
    // The raw bank keeps whole messages: one with an F7 or FE in its header
    // would be cut there when its file or the converter's backup is read.
    A____A::Receive_ON = true;
    A____A::Receive_TYPE = 88;
    A____A::Rec_PST = 0;
    for (int at : {1, 2, 5}) {
        for (char status : {char(0xF7), char(0xFE)}) {
            QByteArray m = v2Message(2, v2Preset(0));
            m[at] = status;
            TARQ_MIDI_Module::MidiExclRec(m);
            EXPECT_EQ(A____A::Rec_PST, 0) << at;
        }
    }
    EXPECT_TRUE(V2V3Module::SaveV2Str.isEmpty());
    EXPECT_EQ(V2V3Module::rowCount(V2V3View::PrGridV2), 0);
    TARQ_MIDI_Module::MidiExclRec(v2Message(2, v2Preset(0)));
    EXPECT_EQ(A____A::Rec_PST, 1);
    EXPECT_EQ(V2V3Module::SaveV2Str, v2Message(2, v2Preset(0)));
}

TEST_F(Gen2Messages, EditSystemAndAcknowledgeRouteAsGenerationThree)
{
    A____A::Cur_PST = 0;
    TARQ_MIDI_Module::MidiExclRec(v2Message(0x0B, packed(gen2Values({{11, 7}}))));
    EXPECT_EQ(A____A::GPVal[11], 7);
    EXPECT_EQ(sent.messages().back(), QByteArray::fromHex("F000013703010CF7")) << "generation-3 drum request";
    // The identity reply also has 02 at byte 4: ignored by the generation-2 side.
    sent.clear();
    TARQ_MIDI_Module::MidiExclRec(QByteArray::fromHex("F07E0106020001370100010033303200F7"));
    EXPECT_TRUE(sent.messages().empty());
    EXPECT_TRUE(Midi_Module::BarPosEN);
    EXPECT_FALSE(A____A::GONOT);
}
