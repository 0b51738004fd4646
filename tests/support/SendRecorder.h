#pragma once

// Installs itself as the send back end for the life of a test and records
// every message handed to the send services.

#include "protocol/MidiOut.h"

#include <QByteArray>
#include <vector>

class SendRecorder {
public:
    struct Sent {
        bool echo;
        QByteArray bytes;
    };

    SendRecorder()
    {
        Midi_Module::setSendBackend({
            [this](bool echo, const QByteArray& m) {
                sent.push_back({echo, m});
                log.push_back({echo, m});
            },
            [this](bool echo, int s, int d1, int d2) {
                QByteArray b;
                b += char(s);
                b += char(d1);
                b += char(d2);
                cc.push_back({echo, b});
                log.push_back({echo, b});
            },
        });
    }
    ~SendRecorder() { Midi_Module::setSendBackend({}); }
    SendRecorder(const SendRecorder&) = delete;
    SendRecorder& operator=(const SendRecorder&) = delete;

    std::vector<QByteArray> messages() const
    {
        std::vector<QByteArray> out;
        for (const auto& s : sent)
            out.push_back(s.bytes);
        return out;
    }
    void clear()
    {
        sent.clear();
        cc.clear();
        log.clear();
    }

    std::vector<Sent> sent;
    std::vector<Sent> cc;
    // SysEx and channel messages together, in the order they were sent.
    std::vector<Sent> log;
};

// Hex text for readable assertion failures.
inline std::string hex(const QByteArray& b)
{
    return b.toHex(' ').toUpper().toStdString();
}

// A parameter-change message as the unit reads it: area 0 preset, 1 drum
// beat, 2 system.
inline QByteArray paramChange(int area, int param, int value)
{
    QByteArray m = QByteArray::fromHex("F0000137030101");
    m += char(area);
    m += char(param);
    m += char(value % 16);
    m += char(value / 16);
    m += char(0xF7);
    return m;
}
