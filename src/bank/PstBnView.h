#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The preset bank window's list, as core code writes it while the window is open.
class PstBnView {
public:
    virtual ~PstBnView() = default;
    // Column 1 (the name) of one row of PrGrid.
    virtual void setPrGridName(int /*row*/, const QByteArray& /*name*/) {}
    // The list's selected row (-1 none); selecting one runs its change handler.
    virtual int selectedRow() const { return -1; }
    virtual void selectRow(int /*row*/) {}
};

using PstBnSlot = ViewSlot<PstBnView>;
