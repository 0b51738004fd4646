/*
 * Routes what the controller input delivers: each short message, rebuilt as three bytes, goes to
 * the controller rules, and each long SysEx block goes on to the unit as an echoed SysEx send, but
 * only while the SysEx option is on.
 */
#include "midi/MyWindowsMidiKeyboardMBS.h"

#include "midi/ControllerInput.h"
#include "midi/Midi_Module.h"

void MyWindowsMidiKeyboardMBS::DeviceData(int, int status, int data1, int data2, int)
{
    QByteArray msg;
    msg += char(status);
    msg += char(data1);
    msg += char(data2);
    ControllerInput::handle(msg, ControllerInput::Input::Controller);
}

void MyWindowsMidiKeyboardMBS::DeviceLongData(int, const QByteArray& data)
{
    if (Midi_Module::VsysexOn)
        Midi_Module::Send_sysex(true, data);
}
