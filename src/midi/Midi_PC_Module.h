#pragma once

// The Windows MIDI back end: the device input, the output and the controller
// input on Windows MIDI devices, found again by name at start-up. It keeps the
// same port tables and numbers as the macOS back end, so the setup window and
// the port settings file serve both. It runs wherever our Windows MIDI classes
// do, not only on Windows.

#include "midi/MyWindowsMidiInputMBS.h"
#include "midi/MyWindowsMidiKeyboardMBS.h"
#include "midi/MyWindowsMidiOutputMBS.h"
#include "platform/WindowsMidiMBS.h"

#include <QByteArray>

#include <memory>

namespace Midi_PC_Module {

// Input buffer size given to every input device.
inline constexpr int kInputBufferSize = 65536;

// Listing and idle; a new one at every listing.
inline std::shared_ptr<WindowsMidiMBS> MIDI_PC_CLIENT;
// The devices; a closed device keeps its object until the next activation.
inline std::shared_ptr<MyWindowsMidiInputMBS> MIDI_PC_INPUT_IN;
inline std::shared_ptr<MyWindowsMidiOutputMBS> MIDI_PC_OUTPUT_OUT;
inline std::shared_ptr<MyWindowsMidiKeyboardMBS> MIDI_PC_INPUT_KBD;

// Start: port settings, idle tick, listing, saved ports by name, open.
void Initialize_Midi_PC();
// End: port settings written, everything closed.
void KillMidi_PC();

void GetDeviceNamesPC();
void GetDeviceNamesPCIn();
void GetDeviceNamesPCOut();

// Close and reopen one device from its number in Midi_Module.
void MIDI_IN_PC_ACTIVATE();
void MIDI_OUT_PC_ACTIVATE();
void MIDI_KBD_PC_ACTIVATE();
void MIDI_IN_PC_DEACTIVATE();
void MIDI_OUT_PC_DEACTIVATE();
void MIDI_KBD_PC_DEACTIVATE();

// The sends on this back end; both log to the traffic monitor while it is on.
// Without an output device the SysEx send does nothing at all, the short one
// still logs.
void SendSysexPC(const QByteArray& msg);
void SendCCPC(int status, int data1, int data2);

// The send seam goes to this back end or the macOS one by A____A::MacX at
// every call.
void installSendBackend();

} // namespace Midi_PC_Module
