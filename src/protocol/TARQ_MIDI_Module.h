#pragma once

#include <QByteArray>

namespace TARQ_MIDI_Module {

// Requests: 5 user preset n, 6 user drum beat n, 10/12/14 the preset, drum-beat
// and system edit buffers. Any other type sends nothing.
void Dump_Reqest(int type, int n);
void Select_User_Preset(int n);
void Select_User_Drum(int n);

// Every complete SysEx message from the unit arrives here.
void MidiExclRec(const QByteArray& msg);
// Local echo of what the editor just loaded into an edit buffer.
void MidiExclRecE(const QByteArray& msg);

} // namespace TARQ_MIDI_Module
