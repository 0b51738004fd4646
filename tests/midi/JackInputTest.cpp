// The editor's device input on the JACK server, fed by a peer that stands in
// for the unit: SysEx split over events with clock between, unfinished and
// over-long SysEx, several messages in one event, long bursts; and no heap
// allocation on the JACK process thread while it all flows.
#include "AllocationCounter.h"
#include "MidiTestSupport.h"

#include "midi/Midi_OSX_Module.h"
#include "platform/JackSession.h"
#include "platform/MidiClientMBS.h"
#include "support/JackEnv.h"
#include "support/JackMidiClient.h"
#include "support/JackPeer.h"
#include "support/SendRecorder.h"

#include <QFile>

#include <algorithm>

namespace {

QByteArray presetDump(int variant)
{
    QByteArray d = bytes("F000013703010B");
    for (int i = 0; i < 74; ++i)
        d += char((i + variant) & 0x7F);
    return d + char(0xF7);
}

class JackInput : public MidiTest {
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        VX_REQUIRE_JACK();
        tag = JackEnv::uniqueName("-i");
        MidiClientMBS::setNameTag(tag);
        unit = std::make_unique<JackPeer>("VxFakeUnit");
        ASSERT_TRUE(unit->openVirtual());
        QFile f(App::Pref_Path + "glsvx2m.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("5\n5\n5\n" + unit->outputPortName().toLatin1() + "\n\n\noff\non\noff\n");
        f.close();
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
        ASSERT_TRUE(linked());
    }
    void TearDown() override
    {
        AllocationCounter::watch(0);
        Midi_OSX_Module::KillMidi_OSX();
        MidiClientMBS::setNameTag({});
        unit.reset();
        MidiTest::TearDown();
    }

    // A fresh connection carries data from a later cycle on: probe until one
    // probe comes through, then start from a clean slate.
    bool linked()
    {
        for (int n = 0; n < 100; ++n) {
            const QByteArray probe = bytes("F07D") + char(n) + char(0xF7);
            unit->send(probe);
            if (pumpUntil([&] { return contains(probe); }, std::chrono::milliseconds(300))) {
                dispatched.clear();
                Midi_Module::SongPos = 0;
                return true;
            }
        }
        return false;
    }
    bool contains(const QByteArray& m) const
    {
        return std::find(dispatched.begin(), dispatched.end(), m) != dispatched.end();
    }

    QString tag;
    std::unique_ptr<JackPeer> unit;
};

std::vector<std::string> hexAll(const std::vector<QByteArray>& msgs)
{
    std::vector<std::string> out;
    for (const auto& m : msgs)
        out.push_back(hex(m));
    return out;
}

} // namespace

TEST_F(JackInput, ADumpSplitByClockArrivesWholeAndEachClockCountsOnce)
{
    const QByteArray dump = presetDump(0);
    unit->send(dump.left(25));
    unit->send(bytes("F8"));
    unit->send(dump.mid(25, 30));
    unit->send(bytes("F8"));
    unit->send(dump.mid(55));
    unit->send(bytes("F07E7F0601F7")); // a marker after it
    ASSERT_TRUE(pumpUntil([&] { return dispatched.size() >= 2; }));
    EXPECT_EQ(hexAll(dispatched), hexAll({dump, bytes("F07E7F0601F7")}));
    EXPECT_EQ(Midi_Module::SongPos, 2);
}

TEST_F(JackInput, UnfinishedSysexIsDroppedAndTwoInOneEventAreTwo)
{
    const QByteArray a = presetDump(1), b = presetDump(2);
    unit->send(bytes("F000013703"));  // never finished
    unit->send(a);                    // whole
    unit->send(b + presetDump(3));    // two in one event
    unit->send(bytes("F0000137") + bytes("903C40")); // ended by a note
    unit->send(bytes("F07E7F0601F7"));
    ASSERT_TRUE(pumpUntil([&] { return dispatched.size() >= 4; }));
    EXPECT_EQ(hexAll(dispatched), hexAll({a, b, presetDump(3), bytes("F07E7F0601F7")}));
}

TEST_F(JackInput, AnOverLongSysexGivesNothingNotEvenAnEmptyMessage)
{
    QByteArray chunk(4000, char(0x11));
    unit->send(bytes("F0") + chunk);
    for (int i = 0; i < 17; ++i) // past 64 KB
        unit->send(chunk);
    unit->send(bytes("1122F7"));
    unit->send(presetDump(4));
    ASSERT_TRUE(pumpUntil([&] { return !dispatched.empty(); }));
    EXPECT_EQ(hexAll(dispatched), hexAll({presetDump(4)}));
}

TEST_F(JackInput, FourHundredDumpsArriveInOrderAndTheCallbackNeverAllocates)
{
    auto session = JackSession::current();
    ASSERT_TRUE(session);
    ASSERT_NE(session->processThread(), 0ul);
    AllocationCounter::watch(session->processThread());
    std::vector<QByteArray> sent;
    for (int i = 0; i < 400; ++i) {
        sent.push_back(presetDump(i));
        unit->send(sent.back());
        if (i % 50 == 0)
            unit->send(bytes("F8"));
    }
    // The output side of the same callback works meanwhile.
    for (int i = 0; i < 20; ++i)
        Midi_Module::Send_CC(true, 0xB0, 7, i);
    ASSERT_TRUE(pumpUntil([&] { return dispatched.size() >= sent.size(); }));
    EXPECT_EQ(hexAll(dispatched), hexAll(sent));
    EXPECT_EQ(Midi_Module::SongPos, 8);
    EXPECT_EQ(AllocationCounter::count(), 0u);
}

TEST_F(JackInput, AllPortsLiveOnOneClient)
{
    auto session = JackSession::current();
    ASSERT_TRUE(session);
    const QString own = session->clientName() + ":";
    const QStringList all = QStringList() << JackMidiClient::ports(true) << JackMidiClient::ports(false);
    QStringList ours;
    for (const QString& p : all)
        if (p.contains(tag))
            ours << p;
    // Device input, virtual source and destination (no output chosen here).
    EXPECT_EQ(ours.size(), 3) << ours.join(", ").toStdString();
    for (const QString& p : ours)
        EXPECT_TRUE(p.startsWith(own)) << p.toStdString();
}
