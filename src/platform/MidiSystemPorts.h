#pragma once

// The system's MIDI ports as RtMidi names them, without this program's own,
// and how such a name splits into the model and name parts of a port label.

#include <QByteArray>
#include <QString>

#include <RtMidi.h>

#include <string>
#include <utility>
#include <vector>

namespace MidiSystemPorts {

// Full RtMidi names of the sources (ports we can read) or destinations.
std::vector<std::string> list(RtMidi::Api api, bool sources);

// Model (the owning client or device) and name of a port, from its full name.
std::pair<QByteArray, QByteArray> split(RtMidi::Api api, const std::string& fullName);

// Client names this program has opened; their ports are left out of the lists,
// so that the program's output cannot be wired back into its own input.
void addOwnClient(const QString& clientName);
bool isOwn(RtMidi::Api api, const std::string& fullName);

} // namespace MidiSystemPorts
