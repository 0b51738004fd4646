/*
 * Carries messages from a MIDI thread to the GUI thread. The writer pushes into the ring and
 * writes a wake-up to a descriptor. A QSocketNotifier on that descriptor calls drain, which
 * empties the wake-ups and hands each queued message to the Deliver callback. A shared alive flag
 * lets drain stop when a delivery has destroyed the inbox.
 */
#include "platform/MidiInbox.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/eventfd.h>
#endif

MidiInbox::MidiInbox(size_t capacity)
    : m_ring(capacity)
    , m_alive(std::make_shared<bool>(true))
{
#if defined(__linux__)
    // An eventfd is one descriptor for both ends, which is why the destructor closes it only once.
    m_readFd = m_writeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
#else
    int fds[2];
    if (pipe(fds) == 0) {
        // Both ends are non-blocking, so a full pipe never stalls the writer and an empty one
        // never stalls drain.
        for (int fd : fds)
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        m_readFd = fds[0];
        m_writeFd = fds[1];
    }
#endif
}

MidiInbox::~MidiInbox()
{
    *m_alive = false;
    if (m_notifier) {
        m_notifier->setEnabled(false);
        // It may be in the middle of telling us that there is input.
        m_notifier.release()->deleteLater();
    }
    if (m_readFd >= 0)
        close(m_readFd);
    if (m_writeFd >= 0 && m_writeFd != m_readFd)
        close(m_writeFd);
}

void MidiInbox::attach(Deliver deliver)
{
    m_deliver = std::move(deliver);
    // Without a descriptor no notifier is made, and messages move only when drain is called. A
    // second attach only replaces the callback.
    if (m_readFd < 0 || m_notifier)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { drain(); });
    drain(); // what came before
}

bool MidiInbox::push(uint32_t tag, const unsigned char* data, uint32_t size)
{
    return m_ring.push(tag, data, size);
}

void MidiInbox::wake()
{
    if (m_writeFd < 0)
        return;
#if defined(__linux__)
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(m_writeFd, &one, sizeof one);
#else
    const char one = 1;
    [[maybe_unused]] const ssize_t n = write(m_writeFd, &one, 1); // a full pipe is awake already
#endif
}

void MidiInbox::drain()
{
    if (m_readFd >= 0) {
        // Read the wake-ups first: one that comes during the drain wakes us again.
        char sink[64];
        // The wake-ups are emptied before popping, so one written during the pops stays unread and
        // fires the notifier again.
        while (read(m_readFd, sink, sizeof sink) > 0) {
        }
    }
    if (!m_deliver)
        return;
    const std::shared_ptr<bool> alive = m_alive;
    uint32_t tag = 0;
    while (m_ring.pop(tag, m_scratch)) {
        const QByteArray message(reinterpret_cast<const char*>(m_scratch.data()), qsizetype(m_scratch.size()));
        // The callback is copied so the call survives if delivery destroys the inbox and, with it,
        // m_deliver.
        const Deliver deliver = m_deliver; // it may close what it came from
        deliver(tag, message);
        // The copied pointer still reads false after the inbox is gone, so the loop ends without
        // touching the inbox's members.
        if (!*alive)
            return;
    }
}
