/*
 * Opens one output port by index through RtMidiApiChoice and sends each byte block to it as a
 * single message. An RtMidi exception during a send is turned into false.
 */
#include "platform/RtWinMidiOutPort.h"

#include "platform/RtMidiApiChoice.h"
#include "platform/RtWinMidiLayer.h"

#include <RtMidi.h>

#include <vector>

std::unique_ptr<RtWinMidiOutPort> RtWinMidiOutPort::open(unsigned port)
{
    std::unique_ptr<RtWinMidiOutPort> p(new RtWinMidiOutPort);
    p->m_out = RtMidiApiChoice::makeOut(RtWinMidiLayer::clientName());
    if (!p->m_out)
        return nullptr;
    p->m_out->openPort(port, "out");
    if (!p->m_out->isPortOpen())
        return nullptr;
    return p;
}

RtWinMidiOutPort::~RtWinMidiOutPort() = default;

bool RtWinMidiOutPort::send(const QByteArray& bytes)
{
    if (!m_out || bytes.isEmpty())
        return false;
    // RtMidi's send takes a vector, so the bytes are copied into one.
    std::vector<unsigned char> v(bytes.begin(), bytes.end());
    try {
        m_out->sendMessage(&v);
    } catch (const RtMidiError&) {
        return false;
    }
    return true;
}
