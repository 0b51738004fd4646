#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The write-to-slot dialog. Showing it returns at once; it is not modal.
class WriteSndView {
public:
    // The one-shot capture of a write request (WRTYPE) while its dump is awaited.
    static constexpr const char* CaptureKey = "WRTYPE";

    virtual ~WriteSndView() = default;
    // An edit dump of the pending kind arrived: its name goes into the name
    // field unless the user typed one, V3A goes off, and the list is rebuilt
    // when the pending kind is not the one the list was made for.
    virtual void setRenTxT(const QByteArray& name) = 0;
    // The converter's write: OK stores the converter's item, not WriteStr.
    virtual void setV3A(bool on) = 0;
    // The kind (2 preset, 3 drum beat) the list was made for; 0 none.
    virtual int kind() const = 0;
    virtual void show() = 0;
    virtual void close() = 0;
};

using WriteSndSlot = ViewSlot<WriteSndView>;
