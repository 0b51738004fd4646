#pragma once

// Where a MIDI thread leaves whole messages for the GUI thread: a lock-free
// ring (MidiByteRing) and a wake-up that needs no lock (an eventfd, or a pipe
// where there is none) watched by a QSocketNotifier on the GUI thread.
// The writer side (push, wake) never allocates, locks or calls Qt.

#include "platform/MidiByteRing.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

class MidiInbox {
public:
    // Called on the GUI thread for each message, in order; it may destroy the inbox.
    using Deliver = std::function<void(uint32_t tag, const QByteArray& message)>;

    // May be made on any thread; deliveries start with attach().
    explicit MidiInbox(size_t capacity);
    ~MidiInbox();
    MidiInbox(const MidiInbox&) = delete;
    MidiInbox& operator=(const MidiInbox&) = delete;

    // On the GUI thread: from now on queued messages are handed to deliver.
    void attach(Deliver deliver);

    MidiByteRing& ring() { return m_ring; }
    // Writer side: one message in, and wake the GUI thread.
    bool push(uint32_t tag, const unsigned char* data, uint32_t size);
    void wake();

    // GUI thread: hands on everything queued now.
    void drain();

private:
    MidiByteRing m_ring;
    int m_readFd = -1;
    int m_writeFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Deliver m_deliver;
    std::vector<unsigned char> m_scratch;
    std::shared_ptr<bool> m_alive;
};
