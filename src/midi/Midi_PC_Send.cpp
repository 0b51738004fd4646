// The two sends of the Windows back end, and the seam that picks a back end.
#include "midi/Midi_PC_Module.h"

#include "midi/DebugView.h"
#include "midi/Midi_OSX_Module.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"

namespace Midi_PC_Module {

void SendSysexPC(const QByteArray& msg)
{
    if (!MIDI_PC_OUTPUT_OUT)
        return;
    MIDI_PC_OUTPUT_OUT->SendData(msg);
    DebugLog::trn(msg);
}

void SendCCPC(int status, int data1, int data2)
{
    if (MIDI_PC_OUTPUT_OUT)
        MIDI_PC_OUTPUT_OUT->SendMessage(status, data1, data2);
    QByteArray bytes;
    bytes += char(status);
    bytes += char(data1);
    bytes += char(data2);
    DebugLog::trn(bytes);
}

void installSendBackend()
{
    // Windows has no virtual ports, so echo means nothing there.
    Midi_Module::setSendBackend({
        [](bool echo, const QByteArray& msg) {
            if (A____A::MacX)
                Midi_OSX_Module::MSBMidiActionOutSYX(echo, msg);
            else
                SendSysexPC(msg);
        },
        [](bool echo, int status, int data1, int data2) {
            if (A____A::MacX)
                Midi_OSX_Module::MSBMidiActionOutCC(echo, status, data1, data2);
            else
                SendCCPC(status, data1, data2);
        },
    });
    Midi_Module::setOutputCheck([] {
        return A____A::MacX ? Midi_OSX_Module::outputOpen() : bool(MIDI_PC_OUTPUT_OUT);
    });
}

} // namespace Midi_PC_Module
