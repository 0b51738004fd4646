#pragma once

#include "panels/FXClassView.h"
#include "protocol/ViewSlot.h"

#include <QByteArray>

// The effect template window as the value formatters write it. Written only
// while A____A::TempFXWin is set.
class TempFXView {
public:
    virtual ~TempFXView() = default;
    virtual FXClassView* FXC() = 0;
    // ParVVV 0: effect type name.
    virtual void setParVVV(int index, const QByteArray& text) = 0;
    virtual void setVarLab(const QByteArray& text) = 0;
    // MFXLab 9: effect order.
    virtual void setMFXLab(int index, const QByteArray& text) = 0;
    // The "Speed", "Attack" and "Decay" captions (ParLFX0..2).
    virtual void setParLFXVisible(int index, bool shown) = 0;
    // OnOffSw 0: the effect block light gets iLedR(led).
    virtual void setOnOffSw(int index, int led) = 0;
};

using TempFXSlot = ViewSlot<TempFXView>;
