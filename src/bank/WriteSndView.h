#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The write-to-slot dialog. Showing it returns at once; it is not modal.
class WriteSndView {
public:
    virtual ~WriteSndView() = default;
    virtual void setRenTxT(const QByteArray& /*name*/) {}
    virtual void show() {}
    virtual void close() {}
};

using WriteSndSlot = ViewSlot<WriteSndView>;
