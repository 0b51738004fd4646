#pragma once

#include "panels/KnobPanelView.h"
#include "protocol/ViewSlot.h"

#include <QByteArray>

// The expression-pedal window as core code writes it. Written only while
// A____A::ExPed_Win is non-zero.
class ExPedView {
public:
    virtual ~ExPedView() = default;
    // The amount knobs 25 and 26.
    virtual ExpClassView* ExpC() = 0;
    // TmpLab 25/26 pedal amounts, 27/28 pedal destinations.
    virtual void setTmpLab(int index, const QByteArray& text) = 0;
    // The source labels of system parameters 14 and 15.
    virtual void setTmpMLab(int p, const QByteArray& text) = 0;
    // Screen position of the window's left and top edges, then show it.
    virtual void setPosition(int left, int top) = 0;
    virtual void showWindow() = 0;
};

using ExPedSlot = ViewSlot<ExPedView>;
