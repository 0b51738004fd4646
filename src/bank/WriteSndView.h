#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The write-to-slot dialog. Showing it returns at once; it is not modal.
class WriteSndView {
public:
    virtual ~WriteSndView() = default;
    virtual void setRenTxT(const QByteArray& name) = 0;
    virtual void show() = 0;
    virtual void close() = 0;
};

using WriteSndSlot = ViewSlot<WriteSndView>;
