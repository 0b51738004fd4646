// The MIDI port settings file "glsvx2m.ini" of any bytes: read when MIDI
// starts, written when it stops. A second read and write give the same bytes.

#include "FuzzSupport.h"

#include "midi/Midi_Module.h"
#include "midi/Midi_ModuleState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    FuzzSupport::writePref("glsvx2m.ini", FuzzSupport::bytes(data, size));
    Midi_Module::ClockOn = false; // the reader only ever switches it on
    Midi_Module::ReadWriteMidi("R");
    Midi_Module::ReadWriteMidi("W");
    const QByteArray first = FuzzSupport::readPref("glsvx2m.ini");
    Midi_Module::ClockOn = false;
    Midi_Module::ReadWriteMidi("R");
    Midi_Module::ReadWriteMidi("W");
    if (FuzzSupport::readPref("glsvx2m.ini") != first)
        FuzzSupport::fail("the port file changed on a second read and write");
    return 0;
}
