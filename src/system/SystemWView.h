#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The system-settings window's value labels, indexed by system parameter.
class SystemWView {
public:
    virtual ~SystemWView() = default;
    virtual void setTmpMLab(int p, const QByteArray& text) = 0;
    virtual void showWindow() = 0;
};

using SystemWSlot = ViewSlot<SystemWView>;
