#pragma once

#include <QByteArray>

namespace LProg_Module {

// Parameter change: header, 01, area, param, value mod 16, value div 16, F7.
// Anything that would not be clean SysEx is not sent.
void SendLMP(int area, int param, int value);

// Shows 64 unpacked preset bytes on every window, sending nothing.
void DISPLAY_PST(const QByteArray& data);

// The current preset (GPVal 0..63) as 64 bytes.
QByteArray Collect_PST();

} // namespace LProg_Module

namespace SongModule {
// Last parameter-change message built (shared with the drum audition and the generation-2 sender).
inline QByteArray SysexReturn;
}
