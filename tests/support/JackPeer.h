#pragma once

// A plain MIDI client on the JACK server, for tests that play the other side
// of a connection (the editor side of a raw port, a controller keyboard,
// another program).

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class JackMidiClient;

class JackPeer {
public:
    explicit JackPeer(const QString& stem = "VxPeer");
    ~JackPeer();

    // Connects this peer's output to the named JACK input port, and the named
    // JACK output port to this peer's input. Empty names are skipped.
    bool connect(const QString& toInput, const QString& fromOutput);
    // The peer's own ports stay open for others to connect to.
    bool openVirtual();
    QString inputPortName() const { return m_inName; }
    QString outputPortName() const { return m_outName; }

    void send(const QByteArray& bytes);
    std::vector<QByteArray> received() const;
    bool waitReceived(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    void clear();

private:
    QString m_inName, m_outName;
    std::unique_ptr<JackMidiClient> m_jack;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<QByteArray> m_received;
};
