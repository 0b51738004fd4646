#pragma once

// Short names and the preset-tempo display come with the parameter tables;
// until those are wired in, these hooks do the plain work on the shared tables.

#include <QByteArray>
#include <functional>

namespace Tarq_Functions_3::hooks {

// Amp-model code, "-", effect-type code, from 64 unpacked preset bytes.
QByteArray plainPrgName(const QByteArray& data);
// The four lanes' short sample names, the tempo and " bpm", from 44 drum-beat bytes.
QByteArray plainSeqName(const QByteArray& data);
// Preset tempo (parameter 30) on the main panel while the preset is the tempo source.
void plainTempoPst();

inline std::function<QByteArray(const QByteArray&)> GetPrgName = plainPrgName;
inline std::function<QByteArray(const QByteArray&)> GetSeqName = plainSeqName;
inline std::function<void()> TempoPst_Lab_3 = plainTempoPst;

} // namespace Tarq_Functions_3::hooks
