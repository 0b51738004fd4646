#pragma once

// Base of the MIDI objects: named properties, as strings or as data.

#include <QByteArray>
#include <QHash>

#include <optional>

inline constexpr const char* kMIDIPropertyName = "name";
inline constexpr const char* kMIDIPropertyModel = "model";
inline constexpr const char* kMIDIPropertyConnectionUniqueID = "connUniqueID";

class MidiObjectMBS {
public:
    virtual ~MidiObjectMBS() = default;

    // Nothing when the property is absent.
    std::optional<QByteArray> StringProperty(const QByteArray& key) const;
    std::optional<QByteArray> BinaryProperty(const QByteArray& key) const;
    void setStringProperty(const QByteArray& key, const QByteArray& value) { m_strings[key] = value; }
    void setBinaryProperty(const QByteArray& key, const QByteArray& value) { m_data[key] = value; }

    // Non-zero while the object stands for something live.
    quintptr Handle() const { return m_handle; }

protected:
    void setHandle(quintptr h) { m_handle = h; }

private:
    QHash<QByteArray, QByteArray> m_strings;
    QHash<QByteArray, QByteArray> m_data;
    quintptr m_handle = 0;
};
