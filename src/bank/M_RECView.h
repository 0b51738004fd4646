#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The bank receive window, as the user-bank dump handlers drive it.
class M_RECView {
public:
    virtual ~M_RECView() = default;
    virtual void setStat(const QByteArray& text) = 0;
    virtual void setPBar(int value) = 0;
    // Schedules Dump_Reqest(type, slot) on the window's one-shot request timer.
    virtual void Fire_Req(int type, int slot, int extra) = 0;
    // Closing ends the transfer: Receive_ON off, Receive_TYPE 0, BarPosEN on.
    virtual void close() = 0;
    // Shows the window as a modal dialog; it sets itself up from Receive_TYPE.
    virtual void ShowModal() = 0;
};

using M_RECSlot = ViewSlot<M_RECView>;
