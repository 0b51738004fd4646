#include "platform/WindowsMidiInputMBS.h"

#include "platform/WinMidiLayer.h"

WindowsMidiInputMBS::WindowsMidiInputMBS() = default;
WindowsMidiInputMBS::~WindowsMidiInputMBS() = default;

void WindowsMidiInputMBS::Open(int device, int bufferSize)
{
    if (m_port) {
        setLasterror(Allocated);
        return;
    }
    // The port belongs to this object and its deliveries stop when it closes,
    // so the handler never outlives the object.
    m_port = WinMidiLayer::current().openInput(device, bufferSize, [this](const QByteArray& m) { received(m); });
    if (!m_port) {
        setLasterror(BadDeviceId);
        return;
    }
    setLasterror(NoError);
    DeviceOpen();
}

void WindowsMidiInputMBS::Start()
{
    if (!m_port) {
        setLasterror(InvalidHandle);
        return;
    }
    m_started = true;
    setLasterror(NoError);
}

void WindowsMidiInputMBS::Close()
{
    const bool wasOpen = bool(m_port);
    m_port.reset();
    m_started = false;
    setLasterror(NoError);
    if (wasOpen)
        DeviceClose();
}

void WindowsMidiInputMBS::received(const QByteArray& msg)
{
    if (!m_started || msg.isEmpty())
        return;
    const int status = uchar(msg[0]);
    // The handlers may close or drop this object; nothing here runs after them.
    // SysEx, and any piece of it that the device hands over on its own, is
    // long data; a short message always starts with a status byte.
    if (status == 0xF0 || status == 0xF7 || status < 0x80) {
        DeviceLongData(int(msg.size()), msg);
        return;
    }
    const int d1 = msg.size() > 1 ? uchar(msg[1]) : 0;
    const int d2 = msg.size() > 2 ? uchar(msg[2]) : 0;
    DeviceData(status | d1 << 8 | d2 << 16, status, d1, d2, 0);
}
