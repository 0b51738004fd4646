/*
 * Turns SysEx into readable text: a hex dump for the status line, and an identity reply into a
 * generation and software-version string that DeviceInq shows on the MIDI setup window.
 */
#include "protocol/MIDISYS.h"

#include "midi/MidiIOView.h"
#include "protocol/Sysex.h"

namespace MIDISYS {

QByteArray Display_SYSEX(const QByteArray& bytes)
{
    QByteArray out;
    // At most three characters per byte: two hex digits and a blank.
    out.reserve(bytes.size() * 3);
    for (int i = 0; i < bytes.size(); ++i) {
        if (i)
            out += ' ';
        out += QByteArray::number(static_cast<unsigned char>(bytes[i]), 16).toUpper();
    }
    return out;
}

QByteArray identityText(const QByteArray& msg)
{
    if (msg.size() < 7 || msg[6] != msg[2])
        return "Device Unknown";
    // A reply too short to carry its revision is not one we can name.
    if (msg.size() < 15)
        return "Device Unknown";
    // Byte 12 picks the generation and is also the first version digit; for example '3','0','5' in
    // bytes 12 to 14 gives "... III ... : 3.0.5". Any other byte 12 gives an empty text.
    const char c = msg[12];
    QByteArray text;
    if (c == '2')
        text = "Vexoratarq II OS Software Version : ";
    else if (c == '3')
        text = "Vexoratarq III OS Software Version : ";
    else
        return {};
    text += msg[12];
    text += '.';
    text += msg[13];
    text += '.';
    text += msg[14];
    return text;
}

void DeviceInq(const QByteArray& msg)
{
    if (auto* v = MidiIOSlot::get())
        v->setStat(identityText(msg));
}

} // namespace MIDISYS
