#pragma once

#include "panels/KnobPanelView.h"
#include "protocol/ViewSlot.h"

#include <QByteArray>

// The amp template window as the value formatters write it. Written only
// while A____A::TempAMPWin is set.
class TempAmpView {
public:
    virtual ~TempAmpView() = default;
    virtual AmpClassView* AmpC() = 0;
    // ParVVV 11: amp model name.
    virtual void setParVVV(int index, const QByteArray& text) = 0;
    virtual void setBoostLab(const QByteArray& text) = 0;
    // OnOffSw 1: the amp block light gets iLedR(led).
    virtual void setOnOffSw(int index, int led) = 0;
};

using TempAmpSlot = ViewSlot<TempAmpView>;
