#pragma once

// Generation-2 messages go to the converter's own dispatcher, which installs
// itself here. Until it does, the plain one below routes the edit-buffer,
// system and acknowledge messages that generation 3 shares with it and drops
// the generation-2 bank dumps.

#include <QByteArray>
#include <functional>

namespace V2V3Module::hooks {

void plainMidiExclRecV2(const QByteArray& msg);

inline std::function<void(const QByteArray& msg)> MidiExclRecV2 = plainMidiExclRecV2;

// The generation-2 dump request (type 5 preset, 6 drum beat, slot, unused
// extra), installed by the converter's core; nothing is sent without it.
inline std::function<void(int type, int slot, int extra)> Dump_ReqestV2;

} // namespace V2V3Module::hooks

#include "protocol/VexoraTar_Prog.h"
#include "protocol/VexoraTar_Seq.h"

namespace V2V3Module::hooks {

// The converted preset or drum beat the converter's context menu was opened
// on (row V2V3.popprog of its V3 grid), for the write dialog's OK while V3A
// is set; nullptr when there is none. The converter installs them.
inline std::function<VexoraTar_ProgPtr()> popPresetV3;
inline std::function<VexoraTar_SeqPtr()> popDrumV3;

} // namespace V2V3Module::hooks
