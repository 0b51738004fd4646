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
