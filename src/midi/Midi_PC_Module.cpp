#include "midi/Midi_PC_Module.h"

#include "midi/MidiIOView.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_OSX_Module.h"

namespace Midi_PC_Module {

namespace {

// Name table entry of device number n, empty beyond the table.
QByteArray nameOf(const A____A::Arr<QByteArray, 64>& names, int n)
{
    return n >= 0 && n + 1 < int(names.size()) ? names[size_t(n + 1)] : QByteArray();
}

// Numbers past the name tables cannot be named, so they are not opened.
bool nameable(int n)
{
    return n >= 0 && n < 64;
}

} // namespace

void Initialize_Midi_PC()
{
    using namespace Midi_Module;
    MIDI_IN_PC_DEACTIVATE();
    MIDI_OUT_PC_DEACTIVATE();
    MIDI_KBD_PC_DEACTIVATE();

    ReadWriteMidi(QStringLiteral("R"));
    if (auto* v = MidiIOSlot::get())
        v->startWinMidiTimer();
    GetDeviceNamesPC();

    // The numbers in the file are not used: the names decide.
    MIDI_IN_NUMBER = Midi_OSX_Module::lastMatch(MIDI_IN_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MIDI_KBD_NUMBER = Midi_OSX_Module::lastMatch(MIDI_KBD_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MIDI_OUT_NUMBER = Midi_OSX_Module::lastMatch(MIDI_OUT_STRING, MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT);

    installSendBackend();
    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_PC_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_PC_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_PC_ACTIVATE();
}

void KillMidi_PC()
{
    Midi_Module::ReadWriteMidi(QStringLiteral("W"));
    MIDI_IN_PC_DEACTIVATE();
    MIDI_OUT_PC_DEACTIVATE();
    MIDI_KBD_PC_DEACTIVATE();
}

void GetDeviceNamesPC()
{
    // A listing that fails keeps the counts and names it reached.
    try {
        MIDI_PC_CLIENT = std::make_shared<WindowsMidiMBS>();
        GetDeviceNamesPCIn();
        GetDeviceNamesPCOut();
    } catch (...) {
    }
}

void GetDeviceNamesPCIn()
{
    using namespace Midi_Module;
    if (!MIDI_PC_CLIENT)
        return;
    // The name table holds 64 devices; later ones are not offered.
    MIDIPORT_IN_COUNT = qMin(MIDI_PC_CLIENT->NumberOfMidiInputDevices(), 64);
    for (int i = 0; i < MIDIPORT_IN_COUNT; ++i)
        if (auto info = MIDI_PC_CLIENT->InputDevice(i))
            MIDIPORT_IN_NAME[size_t(i + 1)] = info->Name();
}

void GetDeviceNamesPCOut()
{
    using namespace Midi_Module;
    if (!MIDI_PC_CLIENT)
        return;
    MIDIPORT_OUT_COUNT = qMin(MIDI_PC_CLIENT->NumberOfMidiOutputDevices(), 64);
    for (int i = 0; i < MIDIPORT_OUT_COUNT; ++i)
        if (auto info = MIDI_PC_CLIENT->OutputDevice(i))
            MIDIPORT_OUT_NAME[size_t(i + 1)] = info->Name();
}

void MIDI_IN_PC_ACTIVATE()
{
    using namespace Midi_Module;
    MIDI_IN_PC_DEACTIVATE();
    if (MIDI_IN_NUMBER < 0)
        return;
    // A device that fails to open or start is not kept: no unopened object
    // stands for the port, and the saved name stays that of the last one that
    // worked.
    MIDI_PC_INPUT_IN.reset();
    if (!nameable(MIDI_IN_NUMBER))
        return;
    auto dev = std::make_shared<MyWindowsMidiInputMBS>();
    dev->Open(MIDI_IN_NUMBER, kInputBufferSize);
    if (dev->Lasterror() != 0)
        return;
    dev->Start();
    if (dev->Lasterror() != 0)
        return;
    MIDI_PC_INPUT_IN = dev;
    MIDI_IN_STRING = nameOf(MIDIPORT_IN_NAME, MIDI_IN_NUMBER);
}

void MIDI_KBD_PC_ACTIVATE()
{
    using namespace Midi_Module;
    // Never on the device input's port; an open controller input stays open.
    if (MIDI_KBD_NUMBER < 0 || MIDI_KBD_NUMBER == MIDI_IN_NUMBER)
        return;
    MIDI_KBD_PC_DEACTIVATE();
    MIDI_PC_INPUT_KBD.reset();
    if (!nameable(MIDI_KBD_NUMBER))
        return;
    auto dev = std::make_shared<MyWindowsMidiKeyboardMBS>();
    dev->Open(MIDI_KBD_NUMBER, kInputBufferSize);
    if (dev->Lasterror() != 0)
        return;
    dev->Start();
    if (dev->Lasterror() != 0)
        return;
    MIDI_PC_INPUT_KBD = dev;
    MIDI_KBD_STRING = nameOf(MIDIPORT_IN_NAME, MIDI_KBD_NUMBER);
}

void MIDI_OUT_PC_ACTIVATE()
{
    using namespace Midi_Module;
    MIDI_OUT_PC_DEACTIVATE();
    if (MIDI_OUT_NUMBER < 0)
        return;
    // Sends go nowhere rather than to a device that did not open.
    MIDI_PC_OUTPUT_OUT.reset();
    if (!nameable(MIDI_OUT_NUMBER))
        return;
    auto dev = std::make_shared<MyWindowsMidiOutputMBS>();
    dev->Open(MIDI_OUT_NUMBER);
    if (dev->Lasterror() != 0)
        return;
    MIDI_PC_OUTPUT_OUT = dev;
    MIDI_OUT_STRING = nameOf(MIDIPORT_OUT_NAME, MIDI_OUT_NUMBER);
}

void MIDI_IN_PC_DEACTIVATE()
{
    if (MIDI_PC_INPUT_IN)
        MIDI_PC_INPUT_IN->Close();
}

void MIDI_OUT_PC_DEACTIVATE()
{
    if (MIDI_PC_OUTPUT_OUT)
        MIDI_PC_OUTPUT_OUT->Close();
}

void MIDI_KBD_PC_DEACTIVATE()
{
    if (MIDI_PC_INPUT_KBD)
        MIDI_PC_INPUT_KBD->Close();
}

} // namespace Midi_PC_Module
