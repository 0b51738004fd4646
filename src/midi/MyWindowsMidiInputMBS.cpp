#include "midi/MyWindowsMidiInputMBS.h"

#include "midi/Midi_Module.h"

void MyWindowsMidiInputMBS::DeviceData(int, int status, int data1, int data2, int)
{
    QByteArray block;
    block += char(status);
    block += char(data1);
    block += char(data2);
    Midi_Module::SysexFilter(block);
}

void MyWindowsMidiInputMBS::DeviceLongData(int, const QByteArray& data)
{
    // The bytes as they came: a text round trip would mangle bytes of 80h and up.
    Midi_Module::SysexFilter(data);
}
