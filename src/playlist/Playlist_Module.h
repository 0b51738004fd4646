#pragma once

// What the playlist window does with the unit: capture the current preset and
// drum beat as one entry, and recall an entry.

#include "playlist/ColStrClass.h"

#include <QByteArray>

namespace Playlist_Module {

// "Add Current P+D": asks for the preset edit buffer; the dispatcher adds the
// entry once that dump and then the drum-beat one have arrived. Without both
// within CaptureExpiry::TimeoutMs the capture is dropped.
void startCapture();

// True when msg is a clean generation-3 edit-buffer message of the type
// (0B preset: 74 data bytes; 0D drum beat: 51), the only thing a recall sends.
bool isEditMessage(const QByteArray& msg, int type);

// Sends entry i's preset, then drum beat, to the unit and shows them (drum
// beat first), each half only when it is a clean edit-buffer message.
void Change_PlayList(const ColStrClass& col, qint64 i);

} // namespace Playlist_Module
