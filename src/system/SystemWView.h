#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The system-settings window's value labels, indexed by system parameter.
class SystemWView {
public:
    virtual ~SystemWView() = default;
    virtual void setTmpMLab(int /*p*/, const QByteArray& /*text*/) {}
};

using SystemWSlot = ViewSlot<SystemWView>;
