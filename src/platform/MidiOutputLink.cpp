/*
 * Wraps one MIDI output that runs either on an RtMidiOut or, when the API is JACK and a JACK port
 * can be made, on a JackMidiPort. openDestination or openVirtual opens the output, send writes to
 * whatever is open, and close drops both kinds. RtMidi failures arrive through an error callback
 * that raises m_failed, so each call clears that flag first and reads it afterwards. m_dest and
 * m_virtual record what is open, and send refuses when neither is set.
 */
#include "platform/MidiOutputLink.h"

#include "platform/JackMidiPort.h"

#include <vector>

namespace {
// Only real errors raise the flag; warnings leave an open or send counted as successful.
void noteError(RtMidiError::Type type, const std::string&, void* failed)
{
    if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
        *static_cast<bool*>(failed) = true;
}
} // namespace

// A JACK link never creates an RtMidiOut. If RtMidiOut construction throws, m_out stays null and
// every later open and send returns false.
MidiOutputLink::MidiOutputLink(RtMidi::Api api, const QString& clientName)
    : m_onJack(api == RtMidi::UNIX_JACK && JackMidiPort::available())
    , m_clientName(clientName)
{
    if (m_onJack)
        return;
    try {
        m_out = std::make_unique<RtMidiOut>(api, clientName.toStdString());
        // With the callback set, RtMidi reports failures through noteError into m_failed instead
        // of throwing.
        m_out->setErrorCallback(noteError, &m_failed);
    } catch (const RtMidiError&) {
        m_out.reset();
    }
}

MidiOutputLink::~MidiOutputLink()
{
    close();
}

bool MidiOutputLink::openDestination(const std::string& fullName, const QString& portName)
{
    if (m_onJack) {
        // Asking again for the destination that is already open is a no-op, so a caller can call
        // this before every send.
        if (m_jack && m_dest == fullName)
            return true;
        // The link has one port at a time, so any previous destination or virtual port is closed
        // first.
        close();
        auto port = JackMidiPort::openOutput(m_clientName, portName);
        if (!port || !port->connect(fullName))
            return false;
        m_jack = std::move(port);
        m_dest = fullName;
        return true;
    }
    if (!m_out)
        return false;
    if (m_out->isPortOpen() && m_dest == fullName)
        return true;
    close();
    // Cleared before opening so that only an error from this open counts.
    m_failed = false;
    const unsigned n = m_out->getPortCount();
    // The destination is matched by its exact full name, not by index, so it is still found after
    // other ports have come or gone.
    for (unsigned i = 0; i < n; ++i)
        if (m_out->getPortName(i) == fullName) {
            m_out->openPort(i, portName.toStdString());
            if (m_failed || !m_out->isPortOpen())
                return false;
            m_dest = fullName;
            return true;
        }
    // A name that no current port has fails and leaves the link closed.
    return false;
}

bool MidiOutputLink::openVirtual(const QString& portName)
{
    if (m_onJack) {
        close();
        m_jack = JackMidiPort::openOutput(m_clientName, portName);
        // No JACK port means no virtual source, and send will then refuse.
        m_virtual = m_jack != nullptr;
        return m_virtual;
    }
    if (!m_out)
        return false;
    close();
    m_failed = false;
    m_out->openVirtualPort(portName.toStdString());
    m_virtual = !m_failed;
    return m_virtual;
}

void MidiOutputLink::close()
{
    m_jack.reset();
    // A virtual port is closed as well as a port opened on a destination.
    if (m_out && (m_out->isPortOpen() || m_virtual))
        m_out->closePort();
    // Clearing both marks makes send return false until the next successful open.
    m_dest.clear();
    m_virtual = false;
}

bool MidiOutputLink::send(const QByteArray& bytes)
{
    // Empty data and a closed link are refused before any driver is touched.
    if (bytes.isEmpty() || (m_dest.empty() && !m_virtual))
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (m_onJack)
        return m_jack && m_jack->send(data, size_t(bytes.size()));
    if (!m_out)
        return false;
    m_failed = false;
    m_out->sendMessage(data, size_t(bytes.size()));
    return !m_failed;
}
