#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The library window, as core code and the shared dialogs write it.
class LbankView {
public:
    virtual ~LbankView() = default;
    // One entry in the current category from TARQ_PED and TARQ_SED.
    virtual void AddCurrentPrDb() = 0;
    // One cell of the row of LbGrid that is selected now (column 1 preset
    // name, 3 drum-beat name).
    virtual void setLbGridSelectedCell(int column, const QByteArray& text) = 0;
    // The rename dialog disables the list while it is open.
    virtual void setLbGridEnabled(bool enabled) = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;

    // Name label of a category: bold or regular, in points.
    virtual void setCatLabelFont(int cat, bool bold, int pointSize) = 0;
    // Top edge of the arrow that marks the current category.
    virtual void setCatArrTop(int top) = 0;
    // Count label of a category ("-" or "(n)").
    virtual void setCatCount(int cat, const QByteArray& text) = 0;
    virtual void setLbGridVisible(bool visible) = 0;
    // The store changed: the list reads the current category afresh, no row selected.
    virtual void reloadLbGrid() = 0;
    virtual void setLbGridHeight(int height, bool scrollBar) = 0;
};

using LbankSlot = ViewSlot<LbankView>;
