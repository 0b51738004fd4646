#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The bank receive window, as the user-bank dump handlers drive it.
class M_RECView {
public:
    virtual ~M_RECView() = default;
    virtual void setStat(const QByteArray& /*text*/) {}
    virtual void setPBar(int /*value*/) {}
    // Schedules Dump_Reqest(type, slot) on the window's one-shot request timer.
    virtual void Fire_Req(int /*type*/, int /*slot*/, int /*extra*/) {}
    // Closing ends the transfer: Receive_ON off, Receive_TYPE 0, BarPosEN on.
    virtual void close() {}
    // Shows the window as a modal dialog; it sets itself up from Receive_TYPE.
    virtual void ShowModal() {}
};

using M_RECSlot = ViewSlot<M_RECView>;
