#pragma once

#include <QByteArray>

// Description of one Windows MIDI input device.
class WindowsMidiInputInfoMBS {
public:
    explicit WindowsMidiInputInfoMBS(QByteArray name) : m_name(std::move(name)) {}
    QByteArray Name() const { return m_name; }

private:
    QByteArray m_name;
};
