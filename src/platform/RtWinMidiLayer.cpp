/*
 * Implements WinMidiLayer on MidiInputLink and MidiOutputLink. Each listing stores the full port
 * names it returned, and openInput and openOutput turn a device number into one of those names.
 * The small InPort and OutPort wrappers own their link, so destroying the port closes the device.
 * The client name is registered as the program's own, so its ports never appear in a listing.
 */
#include "platform/RtWinMidiLayer.h"

#include "platform/MidiApiChoice.h"
#include "platform/MidiInputLink.h"
#include "platform/MidiOutputLink.h"
#include "platform/MidiSystemPorts.h"

namespace {

// Has no members of its own to call; its only job is to keep the input link open until it is
// destroyed.
class InPort : public WinMidiInPort {
public:
    explicit InPort(std::unique_ptr<MidiInputLink> link) : m_link(std::move(link)) {}

private:
    std::unique_ptr<MidiInputLink> m_link;
};

class OutPort : public WinMidiOutPort {
public:
    explicit OutPort(std::unique_ptr<MidiOutputLink> link) : m_link(std::move(link)) {}
    bool send(const QByteArray& bytes) override { return m_link->send(bytes); }

private:
    std::unique_ptr<MidiOutputLink> m_link;
};

QList<QByteArray> toNames(const std::vector<std::string>& ports)
{
    QList<QByteArray> names;
    for (const auto& p : ports)
        names.append(QByteArray::fromStdString(p));
    return names;
}

} // namespace

RtWinMidiLayer::RtWinMidiLayer()
    : m_api(MidiApiChoice::choose(clientName()))
{
    // Registered at construction, before any listing is made.
    MidiSystemPorts::addOwnClient(clientName());
}

QString RtWinMidiLayer::clientName()
{
    return QStringLiteral("VexoratarqPC");
}

QList<QByteArray> RtWinMidiLayer::inputNames()
{
    m_lastIn = MidiSystemPorts::list(m_api, true);
    return toNames(m_lastIn);
}

QList<QByteArray> RtWinMidiLayer::outputNames()
{
    m_lastOut = MidiSystemPorts::list(m_api, false);
    return toNames(m_lastOut);
}

std::unique_ptr<WinMidiInPort> RtWinMidiLayer::openInput(int id, int bufferSize, Deliver deliver)
{
    // With no listing yet, one is made so the id has something to index; an empty listing still
    // fails below.
    if (m_lastIn.empty())
        inputNames();
    // Ids outside the latest listing, and the dummy API, give nullptr.
    if (id < 0 || size_t(id) >= m_lastIn.size() || m_api == RtMidi::RTMIDI_DUMMY)
        return nullptr;
    auto link = std::make_unique<MidiInputLink>(m_api, clientName(), std::move(deliver));
    // Four buffers of the requested size.
    link->setBufferSize(unsigned(bufferSize), 4);
    // The port is reopened by the name stored at listing time; if that port has gone since, the
    // open fails and nullptr is returned.
    if (!link->openSource(m_lastIn[size_t(id)], QStringLiteral("in")))
        return nullptr;
    return std::make_unique<InPort>(std::move(link));
}

std::unique_ptr<WinMidiOutPort> RtWinMidiLayer::openOutput(int id)
{
    if (m_lastOut.empty())
        outputNames();
    if (id < 0 || size_t(id) >= m_lastOut.size() || m_api == RtMidi::RTMIDI_DUMMY)
        return nullptr;
    auto link = std::make_unique<MidiOutputLink>(m_api, clientName());
    if (!link->openDestination(m_lastOut[size_t(id)], QStringLiteral("out")))
        return nullptr;
    return std::make_unique<OutPort>(std::move(link));
}
