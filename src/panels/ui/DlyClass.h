#pragma once

// The delay section's knob panel: volume, time, repeats, and the treble and
// stereo halves of parameter 22 on knobs of their own (222 and 22). The main
// window and the delay template window each hold one.

#include "panels/KnobPanelView.h"
#include "panels/ui/KnobPanel.h"

class DlyClass : public KnobPanel, public DlyClassView {
    Q_OBJECT
public:
    // inTemp: the delay template window's panel (344 wide, the main one 342).
    explicit DlyClass(bool inTemp, QWidget* parent = nullptr);

    void Initialize() override;
    void InitBack() override;
    void ParValue(int knob, const QByteArray& text, bool refresh) override;
    void SetValue(int knob, int value, bool refresh) override;

    const bool InTemp;

protected:
    void route(int i, int v) override;
    // This panel's wheel acts on the knob under the wheel event itself, not
    // under the last hover position.
    QPoint wheelAim(int x, int y) const override { return {x, y}; }
};
