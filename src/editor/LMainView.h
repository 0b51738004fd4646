#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// What core code writes on the main window. The window implements it; every
// method does nothing by default so fakes override only what they check.
class LMainView {
public:
    virtual ~LMainView() = default;
    virtual void setStatus(const QByteArray& /*text*/) {}
    virtual void setCurPNo(const QByteArray& /*text*/) {}
    virtual void setCurPName(const QByteArray& /*text*/) {}
    virtual void setCurBNo(const QByteArray& /*text*/) {}
    virtual void setCurBName(const QByteArray& /*text*/) {}
    virtual QByteArray curBName() const { return {}; }
    // The drum machine's start/stop LED and the effect LED.
    virtual void setSeqLed(bool /*on*/) {}
    virtual void setPedLed(bool /*on*/) {}
};

using LMainSlot = ViewSlot<LMainView>;
