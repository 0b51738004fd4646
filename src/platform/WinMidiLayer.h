#pragma once

// The device layer under our Windows MIDI classes: it lists the system's input
// and output devices and opens them by device number. The real layer runs on
// RtMidi (RtWinMidiLayer); tests install a scripted one.

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>

// One open input device; closing is destroying it.
class WinMidiInPort {
public:
    virtual ~WinMidiInPort() = default;
};

// One open output device; closing is destroying it.
class WinMidiOutPort {
public:
    virtual ~WinMidiOutPort() = default;
    // Sends the bytes as one message; false when the device refused them.
    virtual bool send(const QByteArray& bytes) = 0;
};

class WinMidiLayer {
public:
    // Called on the GUI thread with each received message, whole.
    using Deliver = std::function<void(const QByteArray&)>;

    virtual ~WinMidiLayer() = default;

    // Device names in device-number order. A listing also fixes what the
    // device numbers of the next opens stand for.
    virtual QList<QByteArray> inputNames() = 0;
    virtual QList<QByteArray> outputNames() = 0;

    // nullptr when the device cannot be opened.
    virtual std::unique_ptr<WinMidiInPort> openInput(int id, int bufferSize, Deliver deliver) = 0;
    virtual std::unique_ptr<WinMidiOutPort> openOutput(int id) = 0;

    // The layer in use: RtMidi unless a test installed another.
    static WinMidiLayer& current();
    // nullptr puts the RtMidi layer back.
    static void install(std::shared_ptr<WinMidiLayer> layer);
};
