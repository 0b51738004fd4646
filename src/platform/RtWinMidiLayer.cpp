#include "platform/RtWinMidiLayer.h"

#include "platform/RtMidiApiChoice.h"
#include "platform/RtWinMidiInPort.h"
#include "platform/RtWinMidiOutPort.h"

#include <RtMidi.h>

namespace {

bool isOwnPort(const QByteArray& name)
{
    return name.startsWith(RtWinMidiLayer::clientName());
}

// Raw RtMidi port numbers of the ports we list, in listing order.
template <typename Rt>
QList<QPair<unsigned, QByteArray>> listPorts(Rt* rt)
{
    QList<QPair<unsigned, QByteArray>> out;
    if (!rt)
        return out;
    try {
        const unsigned n = rt->getPortCount();
        for (unsigned i = 0; i < n; ++i) {
            const QByteArray name = QByteArray::fromStdString(rt->getPortName(i));
            if (!name.isEmpty() && !isOwnPort(name))
                out.append({i, name});
        }
    } catch (const RtMidiError&) {
        // A MIDI system that goes away mid-listing lists what it gave so far.
    }
    return out;
}

QList<QByteArray> namesOf(const QList<QPair<unsigned, QByteArray>>& ports)
{
    QList<QByteArray> names;
    for (const auto& p : ports)
        names.append(p.second);
    return names;
}

// The RtMidi port number that device id stood for at the latest listing: the
// same name (the same occurrence of it, when names repeat), looked up now,
// since other programs' ports may have come or gone since the listing.
template <typename Rt>
int resolve(Rt* rt, const QList<QByteArray>& lastListing, int id)
{
    if (id < 0 || id >= lastListing.size())
        return -1;
    const QByteArray& name = lastListing[id];
    int occurrence = 0;
    for (int i = 0; i < id; ++i)
        if (lastListing[i] == name)
            ++occurrence;
    for (const auto& p : listPorts(rt))
        if (p.second == name && occurrence-- == 0)
            return int(p.first);
    return -1;
}

} // namespace

RtWinMidiLayer::RtWinMidiLayer() = default;
RtWinMidiLayer::~RtWinMidiLayer() = default;

const char* RtWinMidiLayer::clientName()
{
    return "VexoratarqPC";
}

RtMidiIn* RtWinMidiLayer::inLister()
{
    if (!m_inListerTried) {
        m_inListerTried = true;
        m_inLister = RtMidiApiChoice::makeIn(QByteArray(clientName()) + " list");
    }
    return m_inLister.get();
}

RtMidiOut* RtWinMidiLayer::outLister()
{
    if (!m_outListerTried) {
        m_outListerTried = true;
        m_outLister = RtMidiApiChoice::makeOut(QByteArray(clientName()) + " list");
    }
    return m_outLister.get();
}

QList<QByteArray> RtWinMidiLayer::inputNames()
{
    m_lastIn = namesOf(listPorts(inLister()));
    return m_lastIn;
}

QList<QByteArray> RtWinMidiLayer::outputNames()
{
    m_lastOut = namesOf(listPorts(outLister()));
    return m_lastOut;
}

std::unique_ptr<WinMidiInPort> RtWinMidiLayer::openInput(int id, int bufferSize, Deliver deliver)
{
    if (m_lastIn.isEmpty())
        inputNames();
    const int port = resolve(inLister(), m_lastIn, id);
    if (port < 0)
        return nullptr;
    return RtWinMidiInPort::open(unsigned(port), bufferSize, std::move(deliver));
}

std::unique_ptr<WinMidiOutPort> RtWinMidiLayer::openOutput(int id)
{
    if (m_lastOut.isEmpty())
        outputNames();
    const int port = resolve(outLister(), m_lastOut, id);
    if (port < 0)
        return nullptr;
    return RtWinMidiOutPort::open(unsigned(port));
}
