#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The preset bank window's list, as core code writes it while the window is open.
class PstBnView {
public:
    virtual ~PstBnView() = default;
    // Column 1 (the name) of one row of PrGrid.
    virtual void setPrGridName(int row, const QByteArray& name) = 0;
    // The list's selected row (-1 none); selecting one runs its change handler.
    virtual int selectedRow() const = 0;
    virtual void selectRow(int row) = 0;
};

using PstBnSlot = ViewSlot<PstBnView>;
