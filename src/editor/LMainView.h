#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// What core code writes on the main window. The window implements it; every
// method does nothing by default so fakes override only what they check.
class LMainView {
public:
    virtual ~LMainView() = default;
    virtual void setStatus(const QByteArray& /*text*/) {}
    virtual void setCurPNo(const QByteArray& /*text*/) {}
    virtual void setCurPName(const QByteArray& /*text*/) {}
    virtual void setCurBNo(const QByteArray& /*text*/) {}
    virtual void setCurBName(const QByteArray& /*text*/) {}
    virtual QByteArray curBName() const { return {}; }
    // The main panel MainC: the text under knob i (ParValueM) and the knob's
    // position (ParNSHM(i).SetValue), knobs 2 tempo, 3 volume, 7 mix.
    virtual void setParValueM(int /*i*/, const QByteArray& /*text*/) {}
    virtual void setKnobValue(int /*i*/, int /*v*/) {}
    // Tempo-source LEDs SourceSw(0..2): SYSTEM, DRUMBEAT, PRESET.
    virtual void setSourceSw(int /*i*/, bool /*lit*/) {}
    // ParLedM(5), "PST SETS DRUMBEAT".
    virtual void setParLedM(int /*i*/, bool /*lit*/) {}
};

using LMainSlot = ViewSlot<LMainView>;
