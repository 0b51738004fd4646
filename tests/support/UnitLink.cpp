#include "support/UnitLink.h"

#include "protocol/MidiOut.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <chrono>

using namespace std::chrono_literals;

namespace UnitLink {

namespace {

constexpr int Tries = 50;
constexpr auto Round = 100ms;

// Identity replies (7E) are the settling's, not the unit's dumps.
bool isDump(const QByteArray& m)
{
    return Sysex::byteAt(m, 1) != 0x7E;
}

} // namespace

void routeSends(JackPeer& peer, std::function<void(const QByteArray&)> onSend)
{
    Midi_Module::setSendBackend({[&peer, onSend = std::move(onSend)](bool, const QByteArray& m) {
                                     if (onSend)
                                         onSend(m);
                                     peer.send(m);
                                 },
                                 {}});
}

void unroute()
{
    Midi_Module::setSendBackend({});
}

bool settle(JackPeer& peer)
{
    for (int i = 0; i < Tries; ++i) {
        peer.send(QByteArray::fromHex("F07E7F0601F7"));
        if (peer.waitReceived(1, Round))
            return true;
    }
    return false;
}

bool deliverNext(JackPeer& peer, int type)
{
    for (int tries = 0; tries < Tries; ++tries) {
        for (const QByteArray& m : peer.received())
            if (isDump(m) && Sysex::byteAt(m, 6) == type) {
                peer.clear();
                TARQ_MIDI_Module::MidiExclRec(m);
                return true;
            }
        peer.waitReceived(peer.received().size() + 1, Round);
    }
    return false;
}

int deliverAll(JackPeer& peer, int type, int n)
{
    int handed = 0;
    const auto sweep = [&] {
        for (const QByteArray& m : peer.received())
            if (isDump(m) && Sysex::byteAt(m, 6) == type) {
                TARQ_MIDI_Module::MidiExclRec(m);
                ++handed;
            }
        peer.clear();
    };
    for (int tries = 0; tries < Tries && handed < n; ++tries) {
        peer.waitReceived(peer.received().size() + 1, Round);
        sweep();
    }
    sweep();
    return handed;
}

bool deliverUntil(JackPeer& peer, const std::function<bool()>& done)
{
    for (int tries = 0; tries < Tries && !done(); ++tries) {
        const auto got = peer.received();
        peer.clear();
        for (const QByteArray& m : got)
            if (isDump(m))
                TARQ_MIDI_Module::MidiExclRec(m);
        if (!done())
            peer.waitReceived(1, Round);
    }
    return done();
}

} // namespace UnitLink
