#pragma once

// The Windows MIDI client: device counts and descriptions, and the idle call.
// Base of the input and output device classes. Written on our own device
// layer (WinMidiLayer), so it runs wherever RtMidi does.

#include "platform/WindowsMidiInputInfoMBS.h"
#include "platform/WindowsMidiOutputInfoMBS.h"

#include <QByteArray>
#include <QList>

#include <memory>
#include <optional>

class WindowsMidiMBS {
public:
    // Lasterror values, as Windows numbers them.
    enum Error {
        NoError = 0,
        GeneralError = 1,
        BadDeviceId = 2,
        Allocated = 4,
        InvalidHandle = 5,
        NotReady = 67,
    };

    WindowsMidiMBS() = default;
    virtual ~WindowsMidiMBS() = default;
    WindowsMidiMBS(const WindowsMidiMBS&) = delete;
    WindowsMidiMBS& operator=(const WindowsMidiMBS&) = delete;

    // The devices are listed once, at the first question, and the answers
    // stay those of that listing.
    int NumberOfMidiInputDevices();
    int NumberOfMidiOutputDevices();
    // nullptr for a number outside the listing.
    std::shared_ptr<WindowsMidiInputInfoMBS> InputDevice(int i);
    std::shared_ptr<WindowsMidiOutputInfoMBS> OutputDevice(int i);

    // 0 when the last operation on this object worked.
    int Lasterror() const { return m_lasterror; }

    // Our device layer delivers MIDI through the event loop by itself, so
    // there is nothing to do here; kept for the callers that tick it.
    void Idle() {}

protected:
    void setLasterror(int e) { m_lasterror = e; }

private:
    void listInputs();
    void listOutputs();

    int m_lasterror = NoError;
    std::optional<QList<QByteArray>> m_inputs, m_outputs;
};
