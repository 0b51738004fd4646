#pragma once

#include <QByteArray>

// The drum-sequence panel of the drum beat window as the drum-beat formatters
// write it. Knobs are addressed by drum-beat parameter number (0, 1, 2, 3, 8).
// Every method does nothing by default so fakes override only what they check.
class SeqClassView {
public:
    virtual ~SeqClassView() = default;
    // ParNSHQ(knob).SetValue: repaints the knob when the value changed.
    virtual void SetValueQ(int /*knob*/, int /*value*/, bool /*refresh*/) {}
    // ParNSHQ(knob).SetMinMax: the send knob's range follows its destination.
    virtual void SetMinMaxQ(int /*knob*/, int /*min*/, int /*max*/) {}
    // Value text in the strip under the knob.
    virtual void ParValueQ(int /*knob*/, const QByteArray& /*text*/, bool /*refresh*/) {}
    // Lights the LED of send destination bank 0 delay, 1 filter, 2 reverb.
    virtual void ParLedQSet(int /*bank*/, bool /*refresh*/) {}
};
