/*
 * Looks up string and binary properties and returns nullopt when a key is absent, so a missing key
 * differs from an empty value.
 */
#include "platform/MidiObjectMBS.h"

std::optional<QByteArray> MidiObjectMBS::StringProperty(const QByteArray& key) const
{
    auto it = m_strings.constFind(key);
    if (it == m_strings.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QByteArray> MidiObjectMBS::BinaryProperty(const QByteArray& key) const
{
    auto it = m_data.constFind(key);
    if (it == m_data.constEnd())
        return std::nullopt;
    return *it;
}
