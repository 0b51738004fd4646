#pragma once

#include "platform/WindowsMidiMBS.h"

#include <QByteArray>

#include <memory>

class WinMidiOutPort;

// One Windows MIDI output device.
class WindowsMidiOutputMBS : public WindowsMidiMBS {
public:
    WindowsMidiOutputMBS();
    ~WindowsMidiOutputMBS() override;

    void Open(int device);
    void Close();
    bool isOpen() const { return bool(m_port); }

    // One long message, the bytes as given.
    void SendData(const QByteArray& data);
    // One short message, as many bytes as its status byte calls for.
    void SendMessage(int status, int data1, int data2);

    // Bytes of a short message with this status (Windows sends one byte for
    // real-time messages, two for program change and the like); 0 when the
    // status cannot start a short message.
    static int shortMessageLength(int status);

private:
    std::unique_ptr<WinMidiOutPort> m_port;
};
