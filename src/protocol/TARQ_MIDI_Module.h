#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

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

// Runs f once the outermost dispatch has ended and GONOT and BarPosEN are
// back; at once when no dispatch is running. Modal steps go through here so
// that MIDI arriving while they wait never finds a dispatch half done.
void afterDispatch(std::function<void()> f);

// System settings dump (61 bytes): shows the 46 values, sending nothing.
void Main_Dump_U(const QByteArray& msg);

// User-bank dumps: the slot a bank receive expects, else the current slot.
void Preset_Dump_U(const QByteArray& msg);
void Sequen_Dump_U(const QByteArray& msg);

// Edit-buffer dumps from the unit, and their local-echo twins.
void Preset_Dump_Edit(const QByteArray& msg);
void Sequen_Dump_Edit(const QByteArray& msg);
void Preset_Dump_EditE(const QByteArray& msg);
void Sequen_Dump_EditE(const QByteArray& msg);

// The OS update: an open dialog of `kind` (true when a file of the kind's
// extension was chosen), and the menu command that loads one and shows the
// update window.
bool OpenUpdate(int kind, const QString& name);
void OSUPDATER();

} // namespace TARQ_MIDI_Module
