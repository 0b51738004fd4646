#pragma once

#include <QByteArray>

// A knob panel as core code writes it. Knobs are addressed by preset
// parameter number, plus the panel-only numbers that stand for a high field
// (222 delay treble, 14 reverb treble on the reverb panel). Every method is
// pure: a window that forgets one does not compile.
class KnobPanelView {
public:
    virtual ~KnobPanelView() = default;
    // Value text in the strip under the knob.
    virtual void ParValue(int knob, const QByteArray& text, bool refresh) = 0;
    // Knob position; the panel repaints only when it differs from what it last painted.
    virtual void SetValue(int knob, int value, bool refresh) = 0;
};

// One type per panel class, so each can grow its own operations.
class AmpClassView : public KnobPanelView {};
class CompClassView : public KnobPanelView {};
class DlyClassView : public KnobPanelView {};
class RevClassView : public KnobPanelView {};
class ExpClassView : public KnobPanelView {};
