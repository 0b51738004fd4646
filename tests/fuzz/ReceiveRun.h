#pragma once

// The play of a receive input, shared by the receives of both generations:
// the window opened by the program's menu command, the user's Start, Retry
// and Cancel, time passing on a fake clock, and whatever the unit's port
// brings, block by block through the receive filter into the dispatcher.
// Whatever arrives, the program asks for the slots in order and for the next
// one only once the last was answered; a dump lands only in the slot asked
// for, or, with no receive running, in the current slot of its kind (and
// nowhere within LateMs of a close that left a request unanswered); the
// receive ends only with the last drum beat; Retry after a stall asks again.

#include "FuzzReceive.h"

namespace FuzzReceive {

// What differs between the two receives.
class ReceiveKind {
public:
    virtual ~ReceiveKind() = default;
    // Presets, and as many drum beats.
    virtual int bankSize() const = 0;
    // The menu command that opens the receive window.
    virtual void openWindow() const = 0;
    // The slot request a sent message is, or none.
    virtual Request requestIn(const QByteArray& sent) const = 0;
    // The bank's records now.
    virtual Bank snapshot() const = 0;
    // Where a dump answering request `type` lands outside a receive (-1: nowhere).
    virtual int currentSlot(int type) const = 0;

    // After the program's start.
    virtual void prepare() {}
    // The kind's own checks around each block, and at the end.
    virtual void beforeBlock() {}
    virtual void afterBlock(const Block&, const Bank& /*before*/, const Bank& /*after*/) {}
    virtual void finish() {}
};

// Input: see steps().
int play(ReceiveKind& kind, const uint8_t* data, size_t size);

} // namespace FuzzReceive
