#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The converter window's four lists, as the converter's core fills them. Row
// counts are kept by V2V3Module; the window only shows the rows.
class V2V3View {
public:
    enum List { PrGridV2, DrGridV2, PrGridV3, DrGridV3 };

    virtual ~V2V3View() = default;
    virtual void clearList(List list) = 0;
    // Appends a row whose first column reads `number`.
    virtual void appendRow(List list, const QByteArray& number) = 0;
    // Column 1 of an existing row.
    virtual void setName(List list, int row, const QByteArray& name) = 0;
    // Shows the window, or brings an open one to the front unchanged.
    virtual void showWindow() = 0;
};

using V2V3Slot = ViewSlot<V2V3View>;
