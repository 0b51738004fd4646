/*
 * Opens an RtMidi input port and forwards each received message to the GUI thread. The RtMidi
 * callback copies the bytes and queues a call on the application object. Each queued call checks a
 * weak reference to m_alive first, so deliveries queued before the port is destroyed are dropped.
 */
#include "platform/RtWinMidiInPort.h"

#include "platform/RtMidiApiChoice.h"
#include "platform/RtWinMidiLayer.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <RtMidi.h>

std::unique_ptr<RtWinMidiInPort> RtWinMidiInPort::open(unsigned port, int bufferSize, WinMidiLayer::Deliver deliver)
{
    std::unique_ptr<RtWinMidiInPort> p(new RtWinMidiInPort);
    p->m_in = RtMidiApiChoice::makeIn(RtWinMidiLayer::clientName());
    if (!p->m_in)
        return nullptr;
    p->m_deliver = std::move(deliver);
    // WinMM cuts long SysEx at its buffer size; the other APIs ignore this.
    p->m_in->setBufferSize(unsigned(bufferSize), 4);
    // SysEx and timing messages are kept; only active sensing is ignored.
    p->m_in->ignoreTypes(false, false, true);
    p->m_in->setCallback(&RtWinMidiInPort::received, p.get());
    p->m_in->openPort(port, "in");
    // The partly built port is destroyed here, which releases the RtMidi client.
    if (!p->m_in->isPortOpen())
        return nullptr;
    return p;
}

RtWinMidiInPort::~RtWinMidiInPort()
{
    // Closing the RtMidi client waits for its thread, so no callback runs after.
    m_in.reset();
}

void RtWinMidiInPort::received(double, std::vector<unsigned char>* msg, void* self)
{
    auto* port = static_cast<RtWinMidiInPort*>(self);
    // Without an application object there is nowhere to queue the call, so the message is dropped.
    if (!msg || msg->empty() || !QCoreApplication::instance())
        return;
    // The bytes are copied because the queued call runs after this callback has returned.
    QByteArray bytes(reinterpret_cast<const char*>(msg->data()), qsizetype(msg->size()));
    std::weak_ptr<int> alive = port->m_alive;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, deliver = port->m_deliver, bytes] {
            if (alive.lock() && deliver)
                deliver(bytes);
        },
        Qt::QueuedConnection);
}
