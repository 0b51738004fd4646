#pragma once

// Small rules of the main, drum-sequence and pedal panels that the shared knob
// arithmetic does not cover.

#include <QRect>

namespace SelfPaintRules {

// A pointer exactly on the knob's turning point has no angle: a circular drag
// step there is ignored rather than read as the minimum.
inline bool OnTurningPoint(int x, int y, int c)
{
    return x == c && y == c;
}

// The rounded frame the main panel draws around the tempo area: from the
// host's "Tempo" caption across to the right edge of its "PRESET" caption,
// as high as the panel less the caption's distance from the top at both
// ends. All rectangles in the host window's coordinates; the result in the
// panel's.
QRect TempoFrame(const QRect& panel, const QRect& tempoCaption, const QRect& presetCaption);

// The main panel's wells stand 5 pixels into each knob box, on this row.
inline constexpr int MainWellRow = 24;
// The drum-sequence panel's wells, likewise.
inline constexpr int SeqWellRow = 20;

} // namespace SelfPaintRules
