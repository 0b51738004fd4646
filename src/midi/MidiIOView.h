#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The MIDI setup window's status label, as core code writes it. Reaching it
// creates the window hidden (the widget layer registers the factory).
class MidiIOView {
public:
    virtual ~MidiIOView() = default;
    virtual void setStat(const QByteArray& text) = 0;
    virtual void show() {}
};

using MidiIOSlot = ViewSlot<MidiIOView>;
