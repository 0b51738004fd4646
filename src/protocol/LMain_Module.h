#pragma once

#include <QByteArray>
#include <optional>

// The unit's system settings: the one way a setting is stored (GMVal), shown
// and sent; the display of a received system dump; preset and drum-beat
// selection on the unit.
namespace LMain_Module {

// GMVal(p) = v; shows it when show is true; sends it unless GONOT is set.
// p outside the store (0..63) is refused.
void SENDTARQMAIN(int p, int v, bool show);
// Shows the 46 unpacked values of a system dump, sending nothing. Shorter
// strings are not a dump and are ignored. GONOT is clear afterwards.
void DISPLAY_MAIN(const QByteArray& values);
// Resends the tempo of the active tempo source.
void SendCurrentTempo();
void MainSelectPST(int n);
void MainSelectDRM(int n);

// Captions, as pure rules.
QByteArray tempoCaption(int v);               // "120 BPM"
std::optional<QByteArray> mixCaption(int v);  // 0..101; nothing for other values
QByteArray tableCaption(int p, int v);        // system-table rows; "" past the table

// Formatters: each reads its value from GMVal and writes every place that shows it.
void MainBpm_Lab();
void MainVol_Lab();
void MainPan_Lab();
void MainSetDm_Lab();
void Main8DmTmp_Lab();
void Main6Gate_Lab();
void Main9DirAmp_Lab();
void Main10MidiChannel_Lab();
void Main11Sync_Lab();
void Main12PrgCh_Lab();
void Main14Ped1_Lab();
void Main15Ped2_Lab();
void Main16DrumOn_Lab();
void MainDest_Lab(int p);

} // namespace LMain_Module
