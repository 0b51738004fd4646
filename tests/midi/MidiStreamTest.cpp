// MIDI input before the GUI thread: the stream rules that cut JACK events
// into whole messages, the ring that carries them, and the reader that runs
// in the process callback, driven here through a fake libjack table.
#include "AllocationCounter.h"

#include "platform/JackMidiReader.h"
#include "platform/MidiByteRing.h"
#include "platform/MidiStreamParser.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

QByteArray hexBytes(const char* h)
{
    return QByteArray::fromHex(h);
}

std::string hexOf(const QByteArray& b)
{
    return b.toHex().toUpper().toStdString();
}

// The messages that a run of JACK events (one byte block each) gives.
std::vector<std::string> cut(const std::vector<QByteArray>& events)
{
    MidiStreamParser parser;
    std::vector<std::string> out;
    auto collect = [](void* ctx, const unsigned char* m, uint32_t n) {
        static_cast<std::vector<std::string>*>(ctx)->push_back(
            hexOf(QByteArray(reinterpret_cast<const char*>(m), qsizetype(n))));
    };
    for (const auto& e : events)
        parser.feed(reinterpret_cast<const unsigned char*>(e.constData()), size_t(e.size()), collect, &out);
    return out;
}

QByteArray dumpOf(int payload)
{
    QByteArray d = hexBytes("F000013703010B");
    for (int i = 0; i < payload; ++i)
        d += char(i & 0x7F);
    return d + char(0xF7);
}

} // namespace

TEST(MidiStream, CutsEventsIntoMessagesByMidiRules)
{
    const QByteArray dump = dumpOf(74);
    const struct {
        const char* what;
        std::vector<QByteArray> events;
        std::vector<std::string> want;
    } cases[] = {
        {"a dump in three events with clock between",
         {dump.left(20), hexBytes("F8"), dump.mid(20, 30), hexBytes("F8"), dump.mid(50)},
         {"F8", "F8", hexOf(dump)}},
        {"clock and start inside one event of a SysEx",
         {hexBytes("F00102F80304FAF7")},
         {"F8", "FA", "F001020304F7"}},
        {"an unfinished SysEx, then a whole one",
         {hexBytes("F00001"), hexBytes("F07E7F0601F7")},
         {"F07E7F0601F7"}},
        {"a status byte ends an unfinished SysEx",
         {hexBytes("F001029040"), hexBytes("7F")},
         {"90407F"}},
        {"two dumps in one event", {dump + dump}, {hexOf(dump), hexOf(dump)}},
        {"a note and a SysEx in one event", {hexBytes("903C40F07E7F0601F7")}, {"903C40", "F07E7F0601F7"}},
        {"running status", {hexBytes("903C403E00")}, {"903C40", "903E00"}},
        {"two- and one-byte messages", {hexBytes("C005D040F101F20102F6F3")}, {"C005", "D040", "F101", "F20102", "F6"}},
        {"active sense is left out, also inside a SysEx", {hexBytes("FE"), hexBytes("F001FE02F7")}, {"F00102F7"}},
        {"stray end and stray data", {hexBytes("F7"), hexBytes("0102"), hexBytes("F8")}, {"F8"}},
        {"data after a common message has no running status", {hexBytes("F2010203")}, {"F20102"}},
        {"a channel message split over events", {hexBytes("B0"), hexBytes("07"), hexBytes("40")}, {"B00740"}},
        {"an empty event", {QByteArray()}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cut(c.events), c.want) << c.what;
}

TEST(MidiStream, ASysexPastTheLimitIsDroppedWhole)
{
    const size_t limit = MidiStreamParser::kLongestSysex;
    auto sysexOf = [](size_t total) {
        QByteArray s(qsizetype(total), char(0x11));
        s[0] = char(0xF0);
        s[s.size() - 1] = char(0xF7);
        return s;
    };
    // The longest that passes, in pieces.
    const QByteArray longest = sysexOf(limit);
    std::vector<QByteArray> pieces;
    for (qsizetype at = 0; at < longest.size(); at += 4000)
        pieces.push_back(longest.mid(at, 4000));
    const auto got = cut(pieces);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), limit * 2);

    // One byte more: nothing of it, not even an empty message; what follows is whole.
    pieces.clear();
    const QByteArray over = sysexOf(limit + 1);
    for (qsizetype at = 0; at < over.size(); at += 4000)
        pieces.push_back(over.mid(at, 4000));
    pieces.push_back(hexBytes("F8"));
    pieces.push_back(hexBytes("F07E7F0601F7"));
    EXPECT_EQ(cut(pieces), (std::vector<std::string>{"F8", "F07E7F0601F7"}));
}

TEST(MidiStream, RingKeepsOrderAcrossTheWrapAndDropsWholeMessages)
{
    MidiByteRing ring(256);
    std::vector<unsigned char> out;
    uint32_t tag = 0;
    const uint64_t everywhere = MidiByteRing::droppedEverywhere();
    // Many rounds of messages of odd sizes wrap the ring many times.
    for (int round = 0; round < 200; ++round) {
        std::vector<unsigned char> a(size_t(1 + round % 37), uchar(round));
        ASSERT_TRUE(ring.push(uint32_t(round), a.data(), uint32_t(a.size())));
        ASSERT_TRUE(ring.pop(tag, out));
        EXPECT_EQ(tag, uint32_t(round));
        EXPECT_EQ(out, a);
    }
    EXPECT_FALSE(ring.pop(tag, out));

    // Full: the message that does not fit is dropped whole and counted.
    const std::vector<unsigned char> big(100, 0x22);
    EXPECT_TRUE(ring.push(1, big.data(), 100));
    EXPECT_TRUE(ring.push(2, big.data(), 100));
    EXPECT_FALSE(ring.push(3, big.data(), 100));
    EXPECT_EQ(ring.dropped(), 1u);
    EXPECT_EQ(MidiByteRing::droppedEverywhere(), everywhere + 1);
    ASSERT_TRUE(ring.pop(tag, out));
    EXPECT_EQ(tag, 1u);
    ASSERT_TRUE(ring.pop(tag, out));
    EXPECT_EQ(tag, 2u);
    EXPECT_EQ(out, big);
    EXPECT_FALSE(ring.pop(tag, out));
    EXPECT_TRUE(ring.empty());
}

#ifdef VX_HAVE_JACK_HEADERS

namespace {

// A port buffer as the fake libjack table sees it: a list of events.
using FakeBuffer = std::vector<QByteArray>;

uint32_t fakeCount(void* buffer)
{
    return uint32_t(static_cast<FakeBuffer*>(buffer)->size());
}

int fakeGet(jack_midi_event_t* ev, void* buffer, uint32_t i)
{
    auto& events = *static_cast<FakeBuffer*>(buffer);
    if (i >= events.size())
        return -1;
    ev->time = i;
    ev->size = size_t(events[i].size());
    ev->buffer = reinterpret_cast<jack_midi_data_t*>(events[i].data());
    return 0;
}

std::vector<std::string> drainAll(MidiByteRing& ring, uint32_t wantTag)
{
    std::vector<std::string> out;
    std::vector<unsigned char> m;
    uint32_t tag = 0;
    while (ring.pop(tag, m)) {
        EXPECT_EQ(tag, wantTag);
        out.push_back(hexOf(QByteArray(reinterpret_cast<const char*>(m.data()), qsizetype(m.size()))));
    }
    return out;
}

} // namespace

TEST(MidiStream, ReaderRunsCyclesIntoTheRingWithoutAllocating)
{
    JackMidiLib lib;
    lib.midi_get_event_count = &fakeCount;
    lib.midi_event_get = &fakeGet;
    MidiByteRing ring(4096);
    JackMidiReader reader(7, ring);

    const QByteArray dump = dumpOf(74);
    FakeBuffer cycle1 = {dump.left(30), hexBytes("F8")};
    FakeBuffer cycle2 = {dump.mid(30), dump + hexBytes("FC")};
    FakeBuffer cycle3 = {};
    for (auto* b : {&cycle1, &cycle2, &cycle3})
        for (auto& e : *b)
            e.detach(); // the events' bytes are their own before counting starts

    // The counter itself sees what it should.
    AllocationCounter::watchThisThread();
    {
        auto boxed = std::make_unique<int>(1);
        QByteArray copy(100, 'a');
    }
    EXPECT_GE(AllocationCounter::count(), 2u);

    AllocationCounter::watchThisThread();
    const bool any1 = reader.read(lib, &cycle1);
    const bool any2 = reader.read(lib, &cycle2);
    const bool any3 = reader.read(lib, &cycle3);
    AllocationCounter::watch(0);
    EXPECT_EQ(AllocationCounter::count(), 0u);
    EXPECT_TRUE(any1);
    EXPECT_TRUE(any2);
    EXPECT_FALSE(any3);
    EXPECT_EQ(drainAll(ring, 7), (std::vector<std::string>{"F8", hexOf(dump), hexOf(dump), "FC"}));

    // A ring too small for a dump drops it whole; the clock still goes in.
    // The traffic monitor's "Input lost" count, taken over every input, has it.
    const uint64_t lostBefore = MidiByteRing::droppedEverywhere();
    MidiByteRing small(64);
    JackMidiReader cramped(9, small);
    FakeBuffer burst = {dump, hexBytes("F8")};
    EXPECT_TRUE(cramped.read(lib, &burst));
    EXPECT_EQ(small.dropped(), 1u);
    EXPECT_EQ(MidiByteRing::droppedEverywhere(), lostBefore + 1);
    EXPECT_EQ(drainAll(small, 9), (std::vector<std::string>{"F8"}));
}

#endif
