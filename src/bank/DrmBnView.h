#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The drum-beat bank window's list, as core code writes it while the window is open.
class DrmBnView {
public:
    virtual ~DrmBnView() = default;
    // Column 1 (the name) of one row of PrGrid.
    virtual void setPrGridName(int row, const QByteArray& name) = 0;
};

using DrmBnSlot = ViewSlot<DrmBnView>;
