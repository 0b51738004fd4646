#pragma once

// The send services every message builder calls. The MIDI transport installs
// the real back end; until then (and in tests) the calls go to whatever sink
// is installed, or nowhere.

#include <QByteArray>
#include <functional>

namespace Midi_Module {

struct SendBackend {
    std::function<void(bool echo, const QByteArray& msg)> sysex;
    std::function<void(bool echo, int status, int data1, int data2)> cc;
};

void setSendBackend(SendBackend backend);

// Whether a message sent now would reach an output port. The back end that
// knows installs the check; without one, an installed send back end counts.
void setOutputCheck(std::function<bool()> check);
bool outputReady();

// Sends msg unchanged to the selected output (framing is the caller's business).
void Send_sysex(bool echo, const QByteArray& msg);
// Sends one channel or system message.
void Send_CC(bool echo, int status, int data1, int data2);

} // namespace Midi_Module
