#pragma once

// What the main, drum-sequence and pedal panels do alike on top of the shared
// knob mechanism: knobs built from a table, a wheel step of exactly one
// whatever the wheel preference says, a circular drag step right on a knob's
// turning point ignored, and value texts that the preset panels' hiding flags
// never suppress (these knobs are not preset parameters, except the pedal
// ones, which show no text at all).

#include "panels/SelfPaintTables.h"
#include "panels/ui/KnobPanel.h"

#include <vector>

class SelfPaintPanel : public KnobPanel {
    Q_OBJECT
public:
    explicit SelfPaintPanel(QWidget* parent = nullptr)
        : KnobPanel(parent)
    {
    }

protected:
    int wheelStep() const override { return 1; }
    bool turningPointIgnored() const override { return true; }
    bool valueTextHidden(int /*i*/, const KnobValue& /*k*/) const override { return false; }

    // Creates the table's knobs, then opens them and lets the hit test see
    // them, each pass in table order.
    template <typename T>
    void makeKnobs(const std::vector<SelfPaintTables::KnobSpec>& specs)
    {
        for (const auto& s : specs) {
            T& k = ParNSH.create<T>(s.index);
            k.Left = s.left;
            k.Top = s.top;
            k.Width = s.width;
            k.Height = s.height;
            k.Min = s.min;
            k.Max = s.max;
            k.CntType = KnobValue::RotaryKnob;
            k.kn = s.kn;
        }
        for (const auto& s : specs)
            ParNSH.at(s.index)->Open(s.index);
        for (const auto& s : specs)
            ParNSH.setOn(s.index, true);
    }
};
