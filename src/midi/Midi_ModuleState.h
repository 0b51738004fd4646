#pragma once

// Port choice and MIDI options of Midi_Module. Header-only plain state so the
// settings files (core) and the transport (midi) share one definition.

#include <QByteArray>

#include <array>

namespace Midi_Module {

inline int MIDI_IN_NUMBER = -1;
inline int MIDI_OUT_NUMBER = -1;
inline int MIDI_KBD_NUMBER = -1;
inline QByteArray MIDI_IN_STRING;
inline QByteArray MIDI_OUT_STRING;
inline QByteArray MIDI_KBD_STRING;
inline bool ClockOn = false;
inline bool RealTmCnt = false;
inline bool VsysexOn = false;
inline bool CCMapActive = false;
// The play-position bars follow the MIDI clock (all of them, the filter
// sequencer's, the drum beat editor's); the pointer check boxes of those two
// windows remembered while they are closed.
inline bool BarPosEN = true;
inline bool BarPosONF = false;
inline bool BarPosOND = false;
inline bool BarPosONDm = false;
inline bool BarPosONFm = false;
// x of the drum beat window's play marker for each step, in bar pixels;
// filled when that window opens.
inline std::array<int, 32> BSngPos{};
// Left x of each step's marker in the filter sequencer's play strip; its
// window fills it when it opens.
inline std::array<int, 32> FSngPos{};

} // namespace Midi_Module
