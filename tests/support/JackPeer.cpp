#include "support/JackPeer.h"

#include "support/JackEnv.h"

#include <RtMidi.h>

#include <thread>

JackPeer::JackPeer(const QString& stem)
    : m_client(JackEnv::uniqueName(stem))
{
    if (!JackEnv::available())
        return;
    m_in = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, m_client.toStdString() + "-in", 4096);
    m_out = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, m_client.toStdString() + "-out");
    m_in->ignoreTypes(false, false, false);
    m_in->setCallback(
        [](double, std::vector<unsigned char>* msg, void* self) {
            auto* p = static_cast<JackPeer*>(self);
            {
                std::lock_guard lock(p->m_mutex);
                p->m_received.emplace_back(reinterpret_cast<const char*>(msg->data()), int(msg->size()));
            }
            p->m_cv.notify_all();
        },
        this);
}

JackPeer::~JackPeer()
{
    if (m_in) {
        m_in->cancelCallback();
        m_in->closePort();
    }
    m_in.reset();
    m_out.reset();
}

int JackPeer::findPort(bool input, const QString& nameContains)
{
    // A throwaway client just to list ports.
    if (input) {
        RtMidiOut lister(RtMidi::UNIX_JACK, "vxlister");
        for (unsigned i = 0; i < lister.getPortCount(); ++i)
            if (QString::fromStdString(lister.getPortName(i)).contains(nameContains))
                return int(i);
    } else {
        RtMidiIn lister(RtMidi::UNIX_JACK, "vxlister");
        for (unsigned i = 0; i < lister.getPortCount(); ++i)
            if (QString::fromStdString(lister.getPortName(i)).contains(nameContains))
                return int(i);
    }
    return -1;
}

bool JackPeer::connect(const QString& toInput, const QString& fromOutput)
{
    if (!m_in || !m_out)
        return false;
    if (!toInput.isEmpty()) {
        for (unsigned i = 0; i < m_out->getPortCount(); ++i)
            if (QString::fromStdString(m_out->getPortName(i)) == toInput) {
                m_out->openPort(i, "out");
                break;
            }
        if (!m_out->isPortOpen())
            return false;
    }
    if (!fromOutput.isEmpty()) {
        for (unsigned i = 0; i < m_in->getPortCount(); ++i)
            if (QString::fromStdString(m_in->getPortName(i)) == fromOutput) {
                m_in->openPort(i, "in");
                break;
            }
        if (!m_in->isPortOpen())
            return false;
    }
    // A new connection carries data only from the server's next cycles on;
    // give it a few periods so the first message is not lost.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return true;
}

bool JackPeer::openVirtual()
{
    if (!m_in || !m_out)
        return false;
    m_in->openVirtualPort("in");
    m_out->openVirtualPort("out");
    m_inName = m_client + "-in:in";
    m_outName = m_client + "-out:out";
    return true;
}

void JackPeer::send(const QByteArray& bytes)
{
    if (!m_out)
        return;
    std::vector<unsigned char> v(bytes.begin(), bytes.end());
    m_out->sendMessage(&v);
}

std::vector<QByteArray> JackPeer::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool JackPeer::waitReceived(size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] { return m_received.size() >= n; });
}

void JackPeer::clear()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
}
