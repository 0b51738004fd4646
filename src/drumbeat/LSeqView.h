#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The drum beat window as core code writes it. The window exists hidden from
// start-up, so reaching it through get() creates it when needed.
class LSeqView {
public:
    virtual ~LSeqView() = default;
    // Column 1 (the name) of one row of the bank list PrGrid.
    virtual void setPrGridName(int /*row*/, const QByteArray& /*name*/) {}
    // The end of the splash puts the drum beat window out of sight.
    virtual void hideWindow() {}
};

using LSeqSlot = ViewSlot<LSeqView>;
