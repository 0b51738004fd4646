#pragma once

#include <QByteArray>

// Description of one Windows MIDI output device.
class WindowsMidiOutputInfoMBS {
public:
    explicit WindowsMidiOutputInfoMBS(QByteArray name) : m_name(std::move(name)) {}
    QByteArray Name() const { return m_name; }

private:
    QByteArray m_name;
};
