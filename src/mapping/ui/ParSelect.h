#pragma once

#include "mapping/ui/PickerWindow.h"

// "Parameter Select": no target, then the 35 mappable parameters; a click
// gives the target value to the controller-map editor.
class ParSelect : public PickerWindow {
    Q_OBJECT
public:
    static ParSelect* existing();
    static ParSelect* instance();
    ~ParSelect() override;

private:
    ParSelect();
};
