#pragma once

// The editor talking to the simulated unit through a JackPeer: the editor's
// sends leave through the peer, and the test hands what the peer hears to the
// receive dispatcher, as the MIDI input would.

#include "support/JackPeer.h"

#include <QByteArray>

#include <functional>

namespace UnitLink {

// The editor's sends go out through the peer; onSend, if given, sees each
// one first. unroute() gives the sends back to no one.
void routeSends(JackPeer& peer, std::function<void(const QByteArray&)> onSend = {});
void unroute();

// A fresh JACK connection may swallow its first messages: asks for the
// unit's identity until it answers once.
bool settle(JackPeer& peer);

// Waits for the next dump of the given type (byte 6) and hands it to the
// dispatcher; what came before it is dropped.
bool deliverNext(JackPeer& peer, int type);

// Hands every dump of the given type the peer hears to the dispatcher,
// waiting for the first n; the count handed.
int deliverAll(JackPeer& peer, int type, int n);

// Hands everything the peer hears to the dispatcher, in order, until done()
// holds or nothing more comes.
bool deliverUntil(JackPeer& peer, const std::function<bool()>& done);

} // namespace UnitLink
