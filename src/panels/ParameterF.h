#pragma once

// A knob of the effect panel. It is the shared knob value object plus what the
// effect panel needs on top: it can start hidden (the speed knob and the
// attack/decay pair share one place), and showing or hiding it is drawn into
// the panel's picture, on the main window's panel mirrored into the effect
// template window's panel once that window has been opened.

#include "panels/FXDrawTarget.h"
#include "panels/FXVisibility.h"
#include "panels/SwitchableKnob.h"

#include <QString>

class ParameterF : public SwitchableKnob {
public:
    // Completes a configured knob; it starts shown.
    void Open(int index) override;
    // As Open, but the knob starts hidden: the attack/decay pair.
    void OpenE(int index);
    // As Open, but the knob starts hidden: the speed knob.
    void OpenS(int index);

    // Show (large well) or hide (skin 10 rows below the box) on the main
    // window's panel, mirrored into the template panel while TempFXWin is set.
    void SetVisible(bool visible, bool refresh);
    // As SetVisible, on the template window's panel only.
    void SetVisibleTM(bool visible, bool refresh);
    // As SetVisible with the small well and skin 5 rows below the box.
    void SetVisibleE(bool visible, bool refresh);
    // As SetVisibleE, on the template window's panel only.
    void SetVisibleETM(bool visible, bool refresh);

    int Param = 0;
    int ValueLabWidth = 0;
    QString ValueLabel;
    int ValueLabIndex = 0;
    int SliderZone = 0;
    int offset = 0;
    int LabWidth = 0;
    int SubIndex = 0;
    int TopX = 0;
    int LabelTop = 0;
    int IndX = 0;

    // The panel this object belongs to: where its own drawing goes.
    FXDrawTarget* panel = nullptr;

private:
    void complete(int index, bool shown);
    // Draws the change of state into the own panel and, when mirror is set
    // and the template window has been opened, into its panel too.
    void drawVisibility(FXVisibility::Variant variant, bool ownIsTemplate, bool mirror, bool refresh);
    FXVisibility::Box box() const { return {Left, Top, Width, Height}; }
};
