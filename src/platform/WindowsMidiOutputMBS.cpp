/*
 * Wraps one output port from the current WinMidiLayer, and every call records its outcome in
 * Lasterror. SendMessage trims a status and two data bytes to the length shortMessageLength gives
 * before sending them.
 */
#include "platform/WindowsMidiOutputMBS.h"

#include "platform/WinMidiLayer.h"

WindowsMidiOutputMBS::WindowsMidiOutputMBS() = default;
WindowsMidiOutputMBS::~WindowsMidiOutputMBS() = default;

void WindowsMidiOutputMBS::Open(int device)
{
    // A second Open keeps the first port and reports Allocated; Close must come first.
    if (m_port) {
        setLasterror(Allocated);
        return;
    }
    m_port = WinMidiLayer::current().openOutput(device);
    setLasterror(m_port ? NoError : BadDeviceId);
}

void WindowsMidiOutputMBS::Close()
{
    m_port.reset();
    setLasterror(NoError);
}

void WindowsMidiOutputMBS::SendData(const QByteArray& data)
{
    if (!m_port) {
        setLasterror(InvalidHandle);
        return;
    }
    setLasterror(m_port->send(data) ? NoError : NotReady);
}

void WindowsMidiOutputMBS::SendMessage(int status, int data1, int data2)
{
    if (!m_port) {
        setLasterror(InvalidHandle);
        return;
    }
    // Only the low byte counts: SendMessage(0xC5, 10, 99) gets length 2 and sends C5 0A, dropping
    // data2.
    const int n = shortMessageLength(status & 0xFF);
    if (n == 0) {
        setLasterror(GeneralError);
        return;
    }
    QByteArray bytes;
    bytes += char(status);
    if (n > 1)
        bytes += char(data1 & 0x7F);
    if (n > 2)
        bytes += char(data2 & 0x7F);
    setLasterror(m_port->send(bytes) ? NoError : NotReady);
}

int WindowsMidiOutputMBS::shortMessageLength(int status)
{
    if (status < 0x80 || status > 0xFF)
        return 0;
    if (status < 0xF0) {
        const int kind = status & 0xF0;
        // Example: 0x93 has kind 0x90 and takes three bytes.
        return (kind == 0xC0 || kind == 0xD0) ? 2 : 3;
    }
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case 0xF0:
    case 0xF7:
        return 0; // SysEx goes as long data
    default:
        return 1; // tune request and the real-time messages
    }
}
