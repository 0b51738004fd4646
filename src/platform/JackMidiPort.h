#pragma once

// One MIDI port on JACK in a client of its own, written on libjack.
//
// Why not RtMidi here: RtMidi 5.0 unregisters a JACK port while its client is
// still active (on close and in its destructor; the output side also frees its
// queue before the client goes), so the process callback can still be reading
// that port, which now and then crashes the program. We deactivate the client
// first: after that no process callback runs, and the port goes with the client.

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class JackMidiPort {
public:
    // Called on JACK's thread with one whole message (a SysEx split over
    // several events comes as one). Active sense is left out.
    using Receiver = std::function<void(std::vector<unsigned char>&)>;

    // True when libjack can be used; false sends callers back to RtMidi.
    static bool available();

    // A client named clientName (JACK adds "-01" when taken) with one port;
    // null when no server answers or the port cannot be made.
    static std::unique_ptr<JackMidiPort> openInput(const QString& clientName, const QString& portName,
                                                   Receiver receiver);
    static std::unique_ptr<JackMidiPort> openOutput(const QString& clientName, const QString& portName);

    // Lets queued output go out, stops processing, then closes the client.
    ~JackMidiPort();
    JackMidiPort(const JackMidiPort&) = delete;
    JackMidiPort& operator=(const JackMidiPort&) = delete;

    // Input: feeds from the named port; output: feeds it. False when it is gone.
    bool connect(const std::string& fullName);
    // Queues one message for the next cycle (output only); waits a little when
    // the queue is full, false when it stays full or the message can never fit.
    bool send(const unsigned char* data, size_t size);

private:
    struct State;
    explicit JackMidiPort(std::unique_ptr<State> state);
    static std::unique_ptr<JackMidiPort> open(const QString& clientName, const QString& portName, bool input,
                                              Receiver receiver);

    void holdUntilLinked();

    std::unique_ptr<State> d;
};
