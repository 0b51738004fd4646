#pragma once

// The MIDI transport: one output port, the device and controller inputs, the
// two virtual ports for other programs, the port listing, and the two sends.

#include "midi/MidiInPortInClass.h"
#include "midi/MidiInPortKbdClass.h"
#include "midi/MidiInVirtual.h"
#include "platform/MidiClientMBS.h"
#include "protocol/A____A.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace Midi_OSX_Module {

inline const char* const kClientName = "CoreMIDI";
inline const char* const kVirtualSourceName = "Glimmerock VX-SE V-Output Port";
inline const char* const kVirtualDestName = "Glimmerock VX SE V-Input Port";

inline std::unique_ptr<MidiClientMBS> client;
inline std::unique_ptr<MidiPortMBS> outport;
inline std::unique_ptr<MidiInPortInClass> MidiOSXPortIN;
inline std::unique_ptr<MidiInPortKbdClass> MidiOSXPortKbd;
inline std::unique_ptr<MidiClientMBS> clientVI;
inline MidiEndpointPtr CSourceVI;
inline std::unique_ptr<MidiClientMBS> clientVO;
inline std::shared_ptr<MidiInVirtual> outportVIR;
inline std::vector<MidiEndpointPtr> realSources;
inline std::vector<MidiEndpointPtr> realDestinations;
inline MidiEndpointPtr currentSource;
inline MidiEndpointPtr currentSourceKBD;
inline MidiEndpointPtr currentDest;

// Start-up: port settings, client, ports, virtual ports, listing, and the
// saved ports found again by their labels. Runs without any MIDI system too.
void Initialize_Midi_OSX();
// Before start-up: lets the MIDI system's client open on a thread of its own
// meanwhile (JACK only), so start-up does not wait for it.
void warmUpClient();
// Shut-down: writes the port settings and closes everything.
void KillMidi_OSX();
// An output port is open and a destination chosen: sends reach the unit.
bool outputOpen();

void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();
// Name of the external device wired to the endpoint, or empty.
QByteArray MSBGetDeviceNames(const MidiEndpointPtr& endpoint);
// The label a port is listed under: model ":" name [":" wired device].
QByteArray portLabel(const MidiEndpointPtr& endpoint);

void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

void MSBMidiActionOutSYX(bool echo, const QByteArray& message);
void MSBMidiActionOutCC(bool echo, int status, int data1, int data2);

// Index (0-based) of the last of count labels (entries 1..count) equal to the
// saved one, ignoring case; -1 when none, and always for an empty saved label.
int lastMatch(const QByteArray& saved, const A____A::Arr<QByteArray, 64>& labels, int count);

} // namespace Midi_OSX_Module
