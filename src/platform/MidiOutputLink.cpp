#include "platform/MidiOutputLink.h"

#include <vector>

namespace {
void noteError(RtMidiError::Type type, const std::string&, void* failed)
{
    if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
        *static_cast<bool*>(failed) = true;
}
} // namespace

MidiOutputLink::MidiOutputLink(RtMidi::Api api, const QString& clientName)
{
    try {
        m_out = std::make_unique<RtMidiOut>(api, clientName.toStdString());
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
    if (!m_out)
        return false;
    if (m_out->isPortOpen() && m_dest == fullName)
        return true;
    close();
    m_failed = false;
    const unsigned n = m_out->getPortCount();
    for (unsigned i = 0; i < n; ++i)
        if (m_out->getPortName(i) == fullName) {
            m_out->openPort(i, portName.toStdString());
            if (m_failed || !m_out->isPortOpen())
                return false;
            m_dest = fullName;
            return true;
        }
    return false;
}

bool MidiOutputLink::openVirtual(const QString& portName)
{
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
    if (m_out && (m_out->isPortOpen() || m_virtual))
        m_out->closePort();
    m_dest.clear();
    m_virtual = false;
}

bool MidiOutputLink::send(const QByteArray& bytes)
{
    if (!m_out || bytes.isEmpty() || (m_dest.empty() && !m_virtual))
        return false;
    m_failed = false;
    m_out->sendMessage(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
    return !m_failed;
}
