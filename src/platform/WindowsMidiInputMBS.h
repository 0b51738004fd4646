#pragma once

#include "platform/WindowsMidiMBS.h"

#include <QByteArray>

#include <memory>

class WinMidiInPort;

// One Windows MIDI input device. Received messages are raised as events on the
// GUI thread once the device is open and started: short messages as
// DeviceData, SysEx (or a piece of it) as DeviceLongData with its bytes.
class WindowsMidiInputMBS : public WindowsMidiMBS {
public:
    WindowsMidiInputMBS();
    ~WindowsMidiInputMBS() override;

    void Open(int device, int bufferSize);
    void Start();
    void Close();
    bool isOpen() const { return bool(m_port); }

protected:
    // packed: the short message as Windows packs it (status in the low byte);
    // the last value is not used.
    virtual void DeviceData(int /*packed*/, int /*status*/, int /*data1*/, int /*data2*/, int /*unused*/) {}
    virtual void DeviceLongData(int /*size*/, const QByteArray& /*data*/) {}
    virtual void DeviceOpen() {}
    virtual void DeviceClose() {}
    virtual void DeviceError(int /*code*/) {}
    virtual void DeviceLongError(int /*code*/) {}

private:
    void received(const QByteArray& msg);

    std::unique_ptr<WinMidiInPort> m_port;
    bool m_started = false;
};
