#pragma once

// The rules that the controller input and the virtual destination apply to
// every incoming packet: what goes on to the unit, what plays a drum sound,
// what is a SysEx piece and what is dropped. Only a packet's first message
// is looked at.

#include <QByteArray>

namespace ControllerInput {

enum class Input { Controller, Virtual };
enum class Action { Drop, Forward, DrumNote, SysexPiece };

Action classify(const QByteArray& packet, Input input, bool clockOn, bool sysexOn);

// Bytes a message with this status really has (1 for real-time messages).
int messageLength(int status);

// Applies the rules; a SysEx piece is answered true for the caller to join.
bool handle(const QByteArray& packet, Input input);

} // namespace ControllerInput
