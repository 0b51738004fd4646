#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The hidden-parameter window as the value formatters write it. Written only
// while A____A::Lhide_Win is non-zero.
class LHideView {
public:
    virtual ~LHideView() = default;
    // ParV 20 modulation source, 21 LFO wave, 22 filter type.
    virtual void setParV(int index, const QByteArray& text) = 0;
    // Screen position of the window's left and top edges, then show it.
    virtual void setPosition(int left, int top) = 0;
    virtual void showWindow() = 0;
};

using LHideSlot = ViewSlot<LHideView>;
