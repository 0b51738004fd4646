#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The expression-pedal window's source labels (system parameters 14 and 15).
class ExPedView {
public:
    virtual ~ExPedView() = default;
    virtual void setTmpMLab(int /*p*/, const QByteArray& /*text*/) {}
};

using ExPedSlot = ViewSlot<ExPedView>;
