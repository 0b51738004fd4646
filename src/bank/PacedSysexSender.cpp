/*
 * Paces a message to the MIDI output: send hands over the first slices at once. After that, each
 * 10 ms tick lets pump send what the wire has caught up with.
 */
#include "bank/PacedSysexSender.h"

#include "protocol/MidiOut.h"

PacedSysexSender::PacedSysexSender() : m_timer(TickTimer::create())
{
    m_timer->onTick = [this] {
        m_elapsedMs += TickMs;
        pump();
    };
}

PacedSysexSender::~PacedSysexSender() = default;

void PacedSysexSender::send(const QByteArray& data, int sliceSize)
{
    m_timer->stop();
    m_data = data;
    m_slice = sliceSize > 0 ? sliceSize : 256;
    m_pos = 0;
    m_elapsedMs = 0;
    if (m_data.isEmpty()) {
        if (onDone)
            onDone();
        return;
    }
    m_timer->start(TickMs, true);
    pump();
}

void PacedSysexSender::stop()
{
    m_timer->stop();
    m_data.clear();
    m_pos = 0;
}

void PacedSysexSender::pump()
{
    // Example with 256-byte slices: at 90 ms, allowed is 4096 + 90000/320 = 4377, so bytes
    // 4096..4352 may go. The first slice always goes.
    const qint64 allowed = AheadBytes + qint64(m_elapsedMs) * 1000 / UsPerByte;
    while (m_pos < m_data.size()) {
        const qsizetype len = qMin<qsizetype>(m_slice, m_data.size() - m_pos);
        if (m_pos + len > allowed && m_pos > 0)
            return;
        if (!Midi_Module::outputReady()) {
            stop();
            if (onRefused)
                onRefused();
            return;
        }
        Midi_Module::Send_sysex(false, m_data.mid(m_pos, len));
        m_pos += len;
    }
    // This is cleared before onDone, because onDone may start the next send.
    m_timer->stop();
    m_data.clear();
    m_pos = 0;
    if (onDone)
        onDone();
}
