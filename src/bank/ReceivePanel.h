#pragma once

#include "bank/TransferPanel.h"

// The receive window as its link to the bank receive drives it: besides a
// transfer's panel, the progress bar the dump handlers move, the showing,
// and the pause bar.
class ReceivePanel : public TransferPanel {
public:
    virtual void setPBar(int value) = 0;
    // Shows the window as a modal dialog; its activation runs
    // ReceiveLink::activate.
    virtual void ShowModal() = 0;
    // Puts the pause bar at value. The bar's change comes back once through
    // ReceiveLink::setPause, also when the bar already stood there.
    virtual void showPause(int value) = 0;
};
