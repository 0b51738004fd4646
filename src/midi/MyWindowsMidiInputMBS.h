#pragma once

#include "platform/WindowsMidiInputMBS.h"

// The device input of the Windows back end: everything from the unit goes to
// the receive filter, one block per message.
class MyWindowsMidiInputMBS : public WindowsMidiInputMBS {
protected:
    void DeviceData(int packed, int status, int data1, int data2, int unused) override;
    void DeviceLongData(int size, const QByteArray& data) override;
};
