/*
 * Builds and sends the unit's parameter-change SysEx, and moves the 64-byte preset between GPVal
 * and the windows. SendLMP frames area, param and the two-nibble value through Sysex, keeps the
 * message in SongModule::SysexReturn, sends it and, with StatusON, shows it as hex. DISPLAY_PST
 * feeds each byte to SENDTARQPAR under a GonotGuard.
 */
#include "protocol/LProg_Module.h"

#include "editor/LMainView.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/GonotGuard.h"
#include "protocol/MIDISYS.h"
#include "protocol/MidiOut.h"
#include "protocol/Sysex.h"

namespace LProg_Module {

void SendLMP(int area, int param, int value)
{
    const QByteArray value2 = Sysex::nibbles(value);
    // nibbles is empty below 0 or above 2047; for example 300 gives 0C then 12.
    if (!Sysex::isData(area) || !Sysex::isData(param) || value2.isEmpty())
        return; // would not be clean SysEx
    QByteArray body;
    body += char(area);
    body += char(param);
    body += value2;
    const QByteArray msg = Sysex::message(0x01, body);
    // Kept even when no send back end is installed and the send does nothing.
    SongModule::SysexReturn = msg;
    Midi_Module::Send_sysex(true, msg);
    if (A____A::StatusON)
        if (auto* v = LMainSlot::peek())
            v->setStatus(MIDISYS::Display_SYSEX(msg));
}

void DISPLAY_PST(const QByteArray& data)
{
    GonotGuard quiet;
    // byteAt reads 0 past the data's end, so a short input shows zeros for the missing bytes.
    for (int i = 0; i < 64; ++i)
        Tarq_Functions_3::SENDTARQPAR(i, Sysex::byteAt(data, i), true);
}

QByteArray Collect_PST()
{
    QByteArray out(64, '\0');
    for (int i = 0; i < 64; ++i)
        out[i] = char(A____A::GPVal[i]);
    return out;
}

} // namespace LProg_Module
