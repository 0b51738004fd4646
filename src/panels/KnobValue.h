#pragma once

// One knob of a knob panel: its value and range, its box inside the panel, its
// size class and what it last showed. It draws and sends nothing itself; the
// panel that owns it paints and edits it.

#include <QString>

class KnobValue {
public:
    virtual ~KnobValue() = default;

    // Sets the bounds; a rotary knob (kind 3) also derives its sweep range.
    virtual void SetMinMax(int min, int max);
    // Steps 0..Range for a pointer at (x, y) of the knob's box, turning around
    // the point (c, c). The caller adds Min.
    virtual int KnobImg_Turn(int x, int y, int c);
    // Makes a configured object ready: nothing shown yet, value at Min.
    virtual void Open(int index);

    int Value = 0;
    int Min = 0;
    int Max = 0;
    QString Caption;
    float Range = 0.0f;
    int CntType = 0;
    int KnobIndex = 0;
    int mValue = 0;
    bool BlockMe = false;
    bool Visible = false;
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    int kn = 0;

    static constexpr int RotaryKnob = 3;
    static constexpr int NothingShown = -99;
};
