/*
 * Runs a JACK MIDI client on the server and stores its incoming messages under a mutex. A
 * condition variable signals each arrival, so test threads can wait for them. When there is no
 * server, or the client fails to open, the peer holds no client and every call fails or does
 * nothing.
 */
#include "support/JackPeer.h"

#include "support/JackEnv.h"
#include "support/JackMidiClient.h"
#include "support/JackWatch.h"


JackPeer::JackPeer(const QString& stem)
{
    if (!JackEnv::available())
        return;
    // Runs on JACK's thread; the notify comes after the lock is released, so a waiter can take the
    // lock at once.
    m_jack = std::make_unique<JackMidiClient>(JackEnv::uniqueName(stem), [this](const QByteArray& msg) {
        {
            std::lock_guard lock(m_mutex);
            m_received.push_back(msg);
        }
        m_cv.notify_all();
    });
    if (!m_jack->ok())
        m_jack.reset();
}

JackPeer::~JackPeer()
{
    // Members are destroyed in reverse order of declaration, so m_received, m_cv and m_mutex would
    // go before m_jack. Closing the client first stops its callbacks while they still exist.
    m_jack.reset(); // before the members its callback uses
}

bool JackPeer::connect(const QString& toInput, const QString& fromOutput)
{
    if (!m_jack)
        return false;
    if (!toInput.isEmpty() && !m_jack->connect(m_jack->outputPortName(), toInput))
        return false;
    if (!fromOutput.isEmpty() && !m_jack->connect(fromOutput, m_jack->inputPortName()))
        return false;
    // A new connection carries data once the server runs with it.
    JackWatch* watch = JackWatch::get();
    // Without a watch this reports failure even though the ports were joined.
    return watch && (toInput.isEmpty() || watch->waitConnected(m_jack->outputPortName()))
           && (fromOutput.isEmpty() || watch->waitConnected(m_jack->inputPortName()));
}

bool JackPeer::openVirtual()
{
    if (!m_jack)
        return false;
    // Until this runs, inputPortName() and outputPortName() return empty strings.
    m_inName = m_jack->inputPortName();
    m_outName = m_jack->outputPortName();
    return true;
}

void JackPeer::send(const QByteArray& bytes)
{
    if (m_jack)
        m_jack->send(bytes);
}

std::vector<QByteArray> JackPeer::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool JackPeer::waitReceived(size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // Counts everything stored since the last clear(): when one message is already held, n = 2
    // waits for just one more.
    return m_cv.wait_for(lock, timeout, [&] { return m_received.size() >= n; });
}

void JackPeer::clear()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
}
