#pragma once

// The reverb section's knob panel of the main window: volume, and the time
// and treble halves of parameter 24 (treble under the panel-only number 14).

#include "panels/KnobPanelView.h"
#include "panels/ui/KnobPanel.h"

class RevClass : public KnobPanel, public RevClassView {
    Q_OBJECT
public:
    explicit RevClass(QWidget* parent = nullptr);

    void Initialize() override;
    void InitBack() override;
    void ParValue(int knob, const QByteArray& text, bool refresh) override;
    void SetValue(int knob, int value, bool refresh) override;

protected:
    void route(int i, int v) override;
};
