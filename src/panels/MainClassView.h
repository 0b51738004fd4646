#pragma once

#include <QByteArray>

// The main-parameter panel of the main window (tempo, volume, outputs),
// whose value objects are indexed by system parameter number.
class MainClassView {
public:
    virtual ~MainClassView() = default;
    // ParNSHM(par).SetValue: repaints the knob when the value changed.
    virtual void SetValueM(int par, int value, bool refresh) = 0;
    // Value text in the strip under knob `knob`.
    virtual void ParValueM(int knob, const QByteArray& text, bool refresh) = 0;
};
