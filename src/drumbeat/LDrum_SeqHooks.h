#pragma once

// The drum-beat parameter store belongs to the drum beat editor, which installs
// its own operations here. Until it does, these keep GSVal, send, and show the
// drum beat's tempo on the main panel.

#include <QByteArray>
#include <functional>

namespace LDrum_Seq::hooks {

void plainSendSeq(int p, int v, bool show);
void plainDisplaySeq(const QByteArray& data);
void plainSeqBpm();

// Stores drum-beat parameter p = v, shows it when asked, sends unless GONOT.
inline std::function<void(int p, int v, bool show)> SENDTARQSEQ = plainSendSeq;
// Shows 44 unpacked drum-beat bytes, sending nothing.
inline std::function<void(const QByteArray& data)> DISPLAY_SEQ = plainDisplaySeq;
// The drum beat's tempo on the main panel while it is the tempo source.
inline std::function<void()> SeqBpm_Lab = plainSeqBpm;

} // namespace LDrum_Seq::hooks
