// The JACK input reader as the process callback runs it, over a fake libjack
// table whose port buffer holds the input's events: whatever the events, the
// ring receives only whole, well-formed messages, and each message the stream
// rules complete is either in the ring or counted as dropped.
//
// Input: one byte choosing the ring's size (64 bytes to 8 KB), then events,
// each led by its length; a length of 0 ends a cycle.

#include "FuzzSupport.h"

#include "platform/JackMidiLib.h"
#include "platform/JackMidiReader.h"
#include "platform/MidiByteRing.h"
#include "platform/MidiStreamParser.h"

#include <vector>

namespace {

struct Event {
    const uint8_t* data;
    size_t size;
};

// The fake port buffer: the events of one cycle.
struct Cycle {
    std::vector<Event> events;
};

uint32_t eventCount(void* buffer)
{
    return uint32_t(static_cast<Cycle*>(buffer)->events.size());
}

int eventGet(jack_midi_event_t* ev, void* buffer, uint32_t index)
{
    const auto& events = static_cast<Cycle*>(buffer)->events;
    if (index >= events.size())
        return -1; // ENODATA
    ev->time = index;
    ev->size = events[index].size;
    ev->buffer = const_cast<jack_midi_data_t*>(events[index].data);
    return 0;
}

const JackMidiLib& fakeLib()
{
    static const JackMidiLib lib = [] {
        JackMidiLib l;
        l.midi_get_event_count = &eventCount;
        l.midi_event_get = &eventGet;
        return l;
    }();
    return lib;
}

int lengthOf(unsigned char status)
{
    if (status < 0xF0)
        return (status & 0xE0) == 0xC0 ? 2 : 3; // program change and channel pressure carry one byte
    switch (status) {
    case 0xF1:
    case 0xF3: return 2;
    case 0xF2: return 3;
    default: return 1;
    }
}

void checkMessage(const std::vector<unsigned char>& m)
{
    if (m.empty())
        FuzzSupport::fail("an empty message");
    const unsigned char s = m[0];
    if (s < 0x80)
        FuzzSupport::fail("a message that starts with a data byte");
    if (s >= 0xF8) {
        if (m.size() != 1 || s == 0xFE)
            FuzzSupport::fail("a real-time message that is not one byte, or active sense");
        return;
    }
    if (s == 0xF0) {
        if (m.size() < 2 || m.back() != 0xF7 || m.size() > MidiStreamParser::kLongestSysex)
            FuzzSupport::fail("a SysEx that does not run from F0 to F7 or is too long");
        for (size_t i = 1; i + 1 < m.size(); ++i)
            if (m[i] >= 0x80)
                FuzzSupport::fail("a SysEx with a status byte inside");
        return;
    }
    if (s == 0xF7)
        FuzzSupport::fail("a lone end of SysEx");
    if (int(m.size()) != lengthOf(s))
        FuzzSupport::fail("a message of the wrong length for its status");
    for (size_t i = 1; i < m.size(); ++i)
        if (m[i] >= 0x80)
            FuzzSupport::fail("a status byte inside a message");
}

void count(void* n, const unsigned char*, uint32_t)
{
    ++*static_cast<uint64_t*>(n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    if (size == 0)
        return 0;
    MidiByteRing ring(size_t(64) << (data[0] % 8));
    JackMidiReader reader(7, ring);
    MidiStreamParser model; // the same rules, only counting what they complete
    uint64_t completed = 0, popped = 0;
    std::vector<unsigned char> out;
    uint32_t tag = 0;

    size_t pos = 1;
    while (pos < size) {
        Cycle cycle;
        while (pos < size) {
            const size_t len = data[pos++];
            if (len == 0)
                break;
            const size_t n = std::min(len, size - pos);
            cycle.events.push_back({data + pos, n});
            model.feed(data + pos, n, &count, &completed);
            pos += n;
        }
        reader.read(fakeLib(), &cycle);
        while (ring.pop(tag, out)) {
            if (tag != 7)
                FuzzSupport::fail("a message with another port's tag");
            checkMessage(out);
            ++popped;
        }
    }
    if (popped + ring.dropped() != completed)
        FuzzSupport::fail("a completed message neither in the ring nor counted as dropped");
    return 0;
}
