/*
 * Each port is a handle into a shared JackSession: the open functions acquire the session, ask it
 * for a port and wrap the returned handle, and every later call forwards that handle to the
 * session. Holding the session by shared_ptr keeps the client open while any port lives.
 */
#include "platform/JackMidiPort.h"

#include "platform/JackSession.h"

JackMidiPort::JackMidiPort(std::shared_ptr<JackSession> session, int handle)
    : m_session(std::move(session))
    , m_handle(handle)
{
}

JackMidiPort::~JackMidiPort()
{
    // Runs before m_session is released, so the session, and with it the client, outlives this
    // close.
    m_session->close(m_handle);
}

bool JackMidiPort::available()
{
    return JackSession::supported();
}

std::unique_ptr<JackMidiPort> JackMidiPort::openInput(const QString& clientName, const QString& portName,
                                                      Receiver receiver)
{
    auto session = JackSession::acquire(clientName);
    if (!session)
        return nullptr;
    const int handle = session->openInput(portName, std::move(receiver));
    // Session handles start at 1, so 0 means the port could not be made.
    if (!handle)
        return nullptr;
    return std::unique_ptr<JackMidiPort>(new JackMidiPort(std::move(session), handle));
}

std::unique_ptr<JackMidiPort> JackMidiPort::openOutput(const QString& clientName, const QString& portName)
{
    auto session = JackSession::acquire(clientName);
    if (!session)
        return nullptr;
    const int handle = session->openOutput(portName);
    if (!handle)
        return nullptr;
    return std::unique_ptr<JackMidiPort>(new JackMidiPort(std::move(session), handle));
}

bool JackMidiPort::connect(const std::string& fullName)
{
    return m_session->connect(m_handle, fullName);
}

bool JackMidiPort::send(const unsigned char* data, size_t size)
{
    return m_session->send(m_handle, data, size);
}

std::string JackMidiPort::fullName() const
{
    return m_session->fullName(m_handle);
}
