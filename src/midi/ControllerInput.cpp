#include "midi/ControllerInput.h"

#include "midi/DrumNotePath.h"
#include "midi/Midi_Module.h"

namespace ControllerInput {

namespace {

int byteAt(const QByteArray& p, int i)
{
    return i < p.size() ? uchar(p[i]) : 0;
}

bool complete(const QByteArray& p)
{
    return p.size() >= messageLength(byteAt(p, 0));
}

void drumNote(int note, int velocity)
{
    auto* path = DrumNoteSlot::get();
    if (!path || note > 127)
        return;
    if (path->LearnNote())
        path->selectNoteRow(note);
    if (velocity > 5)
        path->PlayDrumSound(path->DrumNoteMap(note), velocity);
}

} // namespace

int messageLength(int status)
{
    if (status < 0x80)
        return 1;
    if (status < 0xC0 || (status >= 0xE0 && status < 0xF0))
        return 3;
    if (status < 0xE0)
        return 2;
    switch (status) {
    case 0xF1:
    case 0xF3: return 2;
    case 0xF2: return 3;
    default: return 1;
    }
}

Action classify(const QByteArray& packet, Input input, bool clockOn, bool sysexOn)
{
    if (packet.isEmpty())
        return Action::Drop;
    const int status = byteAt(packet, 0);
    if (input == Input::Virtual && (status == 0xF0 || status == 0xF7 || status < 0x80))
        return sysexOn ? Action::SysexPiece : Action::Drop;
    if (status >= 0xF1)
        return clockOn ? Action::Forward : Action::Drop;
    // A channel message cut short carries no note or value to pass on.
    if (!complete(packet))
        return Action::Drop;
    // A data byte of 80h or more is no MIDI value (a velocity past 127 would
    // pick another sample): such a message is neither passed on nor played.
    for (int i = 1; i < messageLength(status); ++i)
        if (byteAt(packet, i) >= 0x80)
            return Action::Drop;
    if (status >= 0x90 && status <= 0x9F) {
        const int note = byteAt(packet, 1);
        return note >= 36 && note <= 45 ? Action::Forward : Action::DrumNote;
    }
    if (status >= 0xB0 && status <= 0xBF)
        return Action::Forward;
    return Action::Drop;
}

bool handle(const QByteArray& packet, Input input)
{
    switch (classify(packet, input, Midi_Module::ClockOn, Midi_Module::VsysexOn)) {
    case Action::Forward:
        // What other programs send is not copied back to our virtual source.
        Midi_Module::Send_CC(input == Input::Controller, byteAt(packet, 0), byteAt(packet, 1), byteAt(packet, 2));
        return false;
    case Action::DrumNote:
        drumNote(byteAt(packet, 1), byteAt(packet, 2));
        return false;
    case Action::SysexPiece: return true;
    case Action::Drop: return false;
    }
    return false;
}

} // namespace ControllerInput
