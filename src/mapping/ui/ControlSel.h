#pragma once

#include "mapping/ui/PickerWindow.h"

// "Controller Select": the 128 controller numbers with their names; a click
// gives the number to the controller-map editor.
class ControlSel : public PickerWindow {
    Q_OBJECT
public:
    static ControlSel* existing();
    static ControlSel* instance();
    ~ControlSel() override;

private:
    ControlSel();
};
