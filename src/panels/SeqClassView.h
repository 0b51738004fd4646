#pragma once

#include <QByteArray>

// The drum-sequence panel of the drum beat window as the drum-beat formatters
// write it. Knobs are addressed by drum-beat parameter number (0, 1, 2, 3, 8).
// Every method is pure: a window that forgets one does not compile.
class SeqClassView {
public:
    virtual ~SeqClassView() = default;
    // ParNSHQ(knob).SetValue: repaints the knob when the value changed.
    virtual void SetValueQ(int knob, int value, bool refresh) = 0;
    // ParNSHQ(knob).SetMinMax: the send knob's range follows its destination.
    virtual void SetMinMaxQ(int knob, int min, int max) = 0;
    // Value text in the strip under the knob.
    virtual void ParValueQ(int knob, const QByteArray& text, bool refresh) = 0;
    // Lights the LED of send destination bank 0 delay, 1 filter, 2 reverb.
    virtual void ParLedQSet(int bank, bool refresh) = 0;
};
