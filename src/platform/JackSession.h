#pragma once

// The program's one JACK client. Listing ports, the device and controller
// inputs, the output and the virtual ports all live on it: opening a port
// registers a port on this client, closing one unregisters it. The client
// stays while anything holds the session and closes with the last holder.
//
// One process callback serves every port. It reads input through
// JackMidiReader into one MidiInbox that the GUI thread drains, and writes
// each output port's queue; it allocates nothing, takes no lock and calls
// no Qt. Ports are published to it through a fixed table of atomic slots; a
// port leaves the table, and the callback finishes the cycle that may still
// see it, before the port is unregistered.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class JackSession : public std::enable_shared_from_this<JackSession> {
public:
    using Receiver = std::function<void(const QByteArray&)>; // on the GUI thread, whole messages

    // True when libjack can be used at all.
    static bool supported();
    // The session that is open, or a new client under clientName (JACK adds
    // "-01" when the name is taken); null when no server answers.
    static std::shared_ptr<JackSession> acquire(const QString& clientName);
    // The open session, or null.
    static std::shared_ptr<JackSession> current();
    // Opens the client (and takes a first listing) on a thread of its own,
    // so that start-up work goes on meanwhile; the next acquire takes it.
    static void warmUp(const QString& clientName);

    ~JackSession();
    JackSession(const JackSession&) = delete;
    JackSession& operator=(const JackSession&) = delete;

    // The name the server gave the client.
    QString clientName() const;
    // Full names of the other clients' MIDI ports: sources (ports we can read)
    // or destinations.
    std::vector<std::string> ports(bool sources);

    // Ports: a handle > 0, or 0 when it could not be made. The port name is
    // made unique on the client ("inport", "inport-2", ...).
    int openInput(const QString& portName, Receiver receiver);
    int openOutput(const QString& portName);
    // Input: feeds from the named port; output: feeds it.
    bool connect(int port, const std::string& fullName);
    // Queues one message (output); waits a little while the queue is full.
    bool send(int port, const unsigned char* data, size_t size);
    // Lets queued output go, takes the port from the callback, unregisters it.
    void close(int port);
    std::string fullName(int port) const;

    // The thread that runs the process callback (as a pthread_t), for tests.
    unsigned long processThread() const;
    // Messages dropped since start because the input ring was full.
    static unsigned long long droppedInput();

    struct Impl;

private:
    explicit JackSession(std::unique_ptr<Impl> impl);
    static std::shared_ptr<JackSession> open(const QString& clientName);
    void attach();

    std::unique_ptr<Impl> d;
};
