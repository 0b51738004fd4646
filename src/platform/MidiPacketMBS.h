#pragma once

#include <QByteArray>

// One MIDI packet: its bytes and a time stamp (0 = leave at once).
class MidiPacketMBS {
public:
    MidiPacketMBS() = default;
    explicit MidiPacketMBS(QByteArray bytes, quint64 timeStamp = 0)
        : m_data(std::move(bytes)), m_timeStamp(timeStamp) {}

    const QByteArray& DataMemory() const { return m_data; }
    void setDataMemory(const QByteArray& bytes) { m_data = bytes; }
    quint64 TimeStamp() const { return m_timeStamp; }
    void setTimeStamp(quint64 t) { m_timeStamp = t; }

private:
    QByteArray m_data;
    quint64 m_timeStamp = 0;
};
