/*
 * Opens one MIDI input, either as a JackMidiPort on the program's JACK client or through RtMidiIn
 * with a MidiInbox between RtMidi's thread and the GUI thread; which one is used is fixed at
 * construction. RtMidi errors only set a flag, which each open clears and then checks. The
 * destructor stops each delivery path before the inbox it writes into is freed.
 */
#include "platform/MidiInputLink.h"

#include "platform/JackMidiPort.h"
#include "platform/MidiInbox.h"

namespace {
// This is the size of the inbox ring in bytes, rounded up to a power of two by MidiByteRing; a
// message that does not fit is dropped.
constexpr size_t kInboxBytes = 256 * 1024;

void noteError(RtMidiError::Type type, const std::string&, void* failed)
{
    // Warnings are let through; any other error marks the open as failed.
    if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
        *static_cast<bool*>(failed) = true;
}
} // namespace

MidiInputLink::MidiInputLink(RtMidi::Api api, const QString& clientName, Handler handler)
    : m_handler(std::move(handler))
    , m_onJack(api == RtMidi::UNIX_JACK && JackMidiPort::available())
    , m_clientName(clientName)
{
    // On JACK no inbox or RtMidiIn is made; the open calls make the port.
    if (m_onJack)
        return;
    m_inbox = std::make_unique<MidiInbox>(kInboxBytes);
    m_inbox->attach([handler = m_handler](uint32_t, const QByteArray& block) {
        // The handler is copied so it lives on if it destroys this link.
        const Handler h = handler; // it may close this very link
        h(block);
    });
    try {
        // A failing constructor leaves m_in null, and every open then returns false.
        m_in = std::make_unique<RtMidiIn>(api, clientName.toStdString(), 1024);
        m_in->setErrorCallback(noteError, &m_failed);
        // SysEx and clock pass; active sense does not.
        m_in->ignoreTypes(false, false, true);
        m_in->setCallback(&MidiInputLink::onMessage, this);
    } catch (const RtMidiError&) {
        m_in.reset();
    }
}

MidiInputLink::~MidiInputLink()
{
    // Both stop their thread's deliveries before they return, so nothing is
    // put into the inbox once they are gone.
    m_jack.reset();
    if (m_in) {
        m_in->cancelCallback();
        m_in->closePort();
    }
    m_in.reset();
    // The inbox goes last, after both writers have stopped.
    m_inbox.reset();
}

void MidiInputLink::onMessage(double, std::vector<unsigned char>* msg, void* self)
{
    // On RtMidi's thread: no allocation, no lock, no Qt.
    auto* link = static_cast<MidiInputLink*>(self);
    // The GUI thread is woken only when the message went in; a dropped one is counted by the ring.
    if (link->m_inbox->push(0, msg->data(), uint32_t(msg->size())))
        link->m_inbox->wake();
}

bool MidiInputLink::openSource(const std::string& fullName, const QString& portName)
{
    if (m_onJack) {
        // The old port is closed before the new one opens; on failure the link stays closed.
        m_jack.reset();
        auto port = JackMidiPort::openInput(m_clientName, portName, m_handler);
        if (!port || !port->connect(fullName))
            return false;
        m_jack = std::move(port);
        return true;
    }
    if (!m_in)
        return false;
    m_failed = false;
    const unsigned n = m_in->getPortCount();
    // The first port listed under exactly that name is opened.
    for (unsigned i = 0; i < n; ++i)
        if (m_in->getPortName(i) == fullName) {
            m_in->openPort(i, portName.toStdString());
            // Success needs both no reported error and an open port.
            return !m_failed && m_in->isPortOpen();
        }
    return false;
}

bool MidiInputLink::openVirtual(const QString& portName)
{
    if (m_onJack) {
        m_jack.reset();
        m_jack = JackMidiPort::openInput(m_clientName, portName, m_handler);
        return m_jack != nullptr;
    }
    if (!m_in)
        return false;
    m_failed = false;
    m_in->openVirtualPort(portName.toStdString());
    return !m_failed;
}

bool MidiInputLink::isOpen() const
{
    if (m_onJack)
        return m_jack != nullptr;
    return m_in && m_in->isPortOpen();
}

void MidiInputLink::setBufferSize(unsigned size, unsigned count)
{
    if (m_in)
        m_in->setBufferSize(size, count);
}

std::string MidiInputLink::portFullName() const
{
    return m_jack ? m_jack->fullName() : std::string();
}
