#pragma once

#include "platform/WindowsMidiInputMBS.h"

// The controller input of the Windows back end (a MIDI keyboard or pads): the
// controller rules decide what goes on to the unit; its SysEx goes on while
// the SysEx option is on.
class MyWindowsMidiKeyboardMBS : public WindowsMidiInputMBS {
protected:
    void DeviceData(int packed, int status, int data1, int data2, int unused) override;
    void DeviceLongData(int size, const QByteArray& data) override;
};
