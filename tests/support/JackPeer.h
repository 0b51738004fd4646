#pragma once

// A plain RtMidi client on the JACK server, for tests that play the other side
// of a connection (a controller keyboard, another program, a raw port).

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class RtMidiIn;
class RtMidiOut;

class JackPeer {
public:
    explicit JackPeer(const QString& stem = "VxPeer");
    ~JackPeer();

    // Connects this peer's output to the named JACK input port, and the named
    // JACK output port to this peer's input. Empty names are skipped.
    bool connect(const QString& toInput, const QString& fromOutput);
    // Creates named ports others can connect to; returns full names via inputPortName/outputPortName.
    bool openVirtual();
    QString inputPortName() const { return m_inName; }
    QString outputPortName() const { return m_outName; }

    void send(const QByteArray& bytes);
    std::vector<QByteArray> received() const;
    bool waitReceived(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    void clear();

    // Index of the first port whose name contains the text, or -1.
    static int findPort(bool input, const QString& nameContains);

private:
    QString m_client, m_inName, m_outName;
    std::unique_ptr<RtMidiIn> m_in;
    std::unique_ptr<RtMidiOut> m_out;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<QByteArray> m_received;
};
