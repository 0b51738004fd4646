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
    // The same for a generation-2 request (Dump_ReqestV2 20 ms later).
    virtual void Fire_ReqV2(int type, int slot, int extra) = 0;
    // A user-bank dump answering request `type` (5, 6) arrived during a
    // receive: true when it is the answer the window waits for.
    virtual bool takeDump(int type, bool gen2) = 0;
    // Closing ends the transfer: Receive_ON off, Receive_TYPE 0, BarPosEN on.
    virtual void close() = 0;
    // Shows the window as a modal dialog; it sets itself up from Receive_TYPE.
    virtual void ShowModal() = 0;
};

using M_RECSlot = ViewSlot<M_RECView>;
