#pragma once

#include <QByteArray>

namespace MIDISYS {

// Upper-case hex without leading zeros, one blank between bytes: "F0 0 1 37".
QByteArray Display_SYSEX(const QByteArray& bytes);

// The text an identity reply stands for (what DeviceInq shows).
QByteArray identityText(const QByteArray& msg);

// Shows the unit's generation and software version on the MIDI setup window.
void DeviceInq(const QByteArray& msg);

} // namespace MIDISYS
