#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The library window, as core code and the shared dialogs write it.
class LbankView {
public:
    virtual ~LbankView() = default;
    // One entry in the current category from TARQ_PED and TARQ_SED.
    virtual void AddCurrentPrDb() = 0;
    // One cell of the row of LbGrid that is selected now (column 1 preset
    // name, 3 drum-beat name).
    virtual void setLbGridSelectedCell(int column, const QByteArray& text) = 0;
    // The rename dialog disables the list while it is open.
    virtual void setLbGridEnabled(bool enabled) = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
};

using LbankSlot = ViewSlot<LbankView>;
