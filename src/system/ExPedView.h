#pragma once

#include "panels/KnobPanelView.h"
#include "protocol/ViewSlot.h"

#include <QByteArray>

// The expression-pedal window as the value formatters write it. Written only
// while A____A::ExPed_Win is non-zero.
class ExPedView {
public:
    virtual ~ExPedView() = default;
    // The amount knobs 25 and 26.
    virtual ExpClassView* ExpC() { return nullptr; }
    // TmpLab 25/26 pedal amounts, 27/28 pedal destinations.
    virtual void setTmpLab(int /*index*/, const QByteArray& /*text*/) {}
};

using ExPedSlot = ViewSlot<ExPedView>;
