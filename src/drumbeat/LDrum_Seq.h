#pragma once

// The current drum beat: its store (A____A::GSVal and the tables derived from
// it), the one setter of a drum-beat parameter, the display of a whole
// received drum beat, and the formatters that show each value in the drum
// beat window (and the tempo on the main window).

#include <QByteArray>

namespace LDrum_Seq {

// The caption last built by the volume, send and time-base formatters.
inline QByteArray SP;

// Stores drum-beat parameter p = v, shows it when asked, and sends it unless
// GONOT is set. A parameter outside 0..63 is ignored.
void SENDTARQSEQ(int p, int v, bool show);
// Shows a whole 44-byte drum beat without sending; any other length shows
// nothing. GONOT is set for the display and cleared afterwards.
void DISPLAY_SEQ(const QByteArray& data);

// The formatters, each reading its value from GSVal.
void SeqVol_Lab();
void SeqDF_Lab();
void Seq2TrDst_Lab();
void SeqTmB_Lab();
void SeqSampLev_Lab(int p);
void SeqBpm_Lab();
void SeqSteps_Lab(int p);

} // namespace LDrum_Seq
