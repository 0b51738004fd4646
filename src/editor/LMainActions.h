#pragma once

// What the main window's controls, timers and opening do to the unit and the
// shared state, without widgets: the window forwards its events here, tests
// call them directly.

#include <QByteArray>

namespace LMainActions {

// The window's opening, after the controls exist: the two start-up data files
// shown with sending suppressed, then the requests for the system settings
// and the current preset.
void Open(const QByteArray& iniDrm, const QByteArray& iniMain);

// The wheel on the preset or drum-beat name: the previous or next slot.
void CurPNameWheel(int deltaY);
void CurBNameWheel(int deltaY);

// One bounded step of preset parameter par (sent, shown).
void Increment(int par, int delta, int min, int max);
// Wheel on ParVVV(0) (effect type) or ParVVV(11) (amp model).
void ParVVVWheel(int index, int deltaY);
// Wheel on VarLab: within the named variations of the current type.
void VarLabWheel(int deltaY);

// What a numbered pick list's choice n sets, by the window's tag.
void applyPick(int tag, int n);

// Release on a section's on/off LED (0 effect, 1 amp, 2 compressor, 3 delay,
// 4 reverb): flips the section and sends parameter 9.
void OnOffSw(int index);
// Release on a tempo-source LED: source index, then the tempo resent.
void SourceSw(int index);
// Release on "PST SETS DRUMBEAT".
void ParLedM5();
// Picture buttons that only talk to the unit: 4 system request, 6 preset
// request, 7 write preset. True when the index was one of them.
bool unitButton(int index);

// Preset sensing tick: asks for the preset edit buffer.
void sensingTick();
// The fallback of "Save Current Preset As...": when the unit did not answer,
// the editor's own values are offered for saving. The flag is consumed first.
void fallbackSave();
// The 82-byte preset message built from the editor's current values.
QByteArray currentPresetMessage();

} // namespace LMainActions
