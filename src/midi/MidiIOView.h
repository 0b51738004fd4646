#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The MIDI setup window as core and MIDI code reach it. Reaching it creates
// the window hidden (the widget layer registers the factory).
class MidiIOView {
public:
    virtual ~MidiIOView() = default;
    // The status label.
    virtual void setStat(const QByteArray& text) = 0;
    // Sets the Windows MIDI idle tick repeating.
    virtual void startWinMidiTimer() = 0;
    virtual void showWindow() = 0;
};

using MidiIOSlot = ViewSlot<MidiIOView>;
