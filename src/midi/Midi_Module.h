#pragma once

// The MIDI services of Midi_Module beyond the send seam: the long-data send,
// the identity poll, the receive filter with the MIDI clock, the drum machine,
// effect and tuner switches, and the port settings file.

#include "midi/Midi_ModuleState.h"
#include "midi/SysexJoiner.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace Midi_Module {

// Port labels of the latest listing: entry i + 1 is port i; entry 0 stays empty.
inline A____A::Arr<QByteArray, 64> MIDIPORT_IN_NAME;
inline A____A::Arr<QByteArray, 64> MIDIPORT_OUT_NAME;
inline int MIDIPORT_IN_COUNT = 0;
inline int MIDIPORT_OUT_COUNT = 0;

// MIDI clock counter since the last start: 6 clocks a step, 192 a cycle.
inline int SongPos = 0;
// The SysEx message being joined from the device input.
inline SysexJoiner midimex;

// Sends A____A::SYSEXSTR in 256-byte slices.
void SendBigSysex();
// Shows "Not Connected" on the setup window and asks for the unit's identity.
void Poll();

// Everything from the device input, one block at a time.
void SysexFilter(const QByteArray& block);
// Where complete messages go (the dump dispatcher unless a test replaces it).
void setExclusiveReceiver(std::function<void(const QByteArray&)> receiver);

// 1 start, 0 stop (sent to the unit); 11 start, 10 stop (received from it).
void Seq_Start_Stop(int type);
void Effect_ONOFF();
void TUNER_ON();

// "R" reads the port settings file, "W" writes it; any other mode does nothing.
void ReadWriteMidi(const QString& mode);

} // namespace Midi_Module
