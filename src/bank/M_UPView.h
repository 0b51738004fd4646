#pragma once

#include "protocol/ViewSlot.h"

// The OS update window: a new one for every loaded file.
class M_UPView {
public:
    virtual ~M_UPView() = default;
    // Shows the window as a modal dialog; it cuts A____A::SYSEXSTR itself.
    virtual void ShowModal() = 0;
};

using M_UPSlot = ViewSlot<M_UPView>;
