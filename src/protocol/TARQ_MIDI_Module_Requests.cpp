#include "protocol/MidiOut.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace TARQ_MIDI_Module {

namespace {
// Sends type + slot nibbles; a slot that two nibbles cannot carry sends nothing.
void sendSlotMessage(char type, int n)
{
    const QByteArray slot = Sysex::nibbles(n);
    if (!slot.isEmpty())
        Midi_Module::Send_sysex(true, Sysex::message(type, slot));
}
} // namespace

void Dump_Reqest(int type, int n)
{
    switch (type) {
    case 5:
    case 6:
        sendSlotMessage(char(type), n);
        break;
    case 10:
    case 12:
    case 14:
        Midi_Module::Send_sysex(true, Sysex::message(char(type)));
        break;
    default:
        break;
    }
}

void Select_User_Preset(int n)
{
    sendSlotMessage(0x09, n);
}

void Select_User_Drum(int n)
{
    sendSlotMessage(0x08, n);
}

} // namespace TARQ_MIDI_Module
