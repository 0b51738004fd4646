#pragma once

// Where things stand in the drum beat window and what a press or drag there
// means, as plain functions of window (or lane-canvas) pixels.

#include <array>

namespace LSeqGeometry {

// The window's content.
inline constexpr int Width = 992;
inline constexpr int Height = 304;

// Lane canvases: one per lane (0 kick, 1 snare, 2 hats, 3 percussion).
inline constexpr int LaneLeft = 134;
inline constexpr int LaneWidth = 653;
inline constexpr int LaneHeight = 37;
inline constexpr int laneTop(int lane) { return 43 + 40 * lane; }

// Left edge of step i's cell inside a lane canvas (the 4-pixel gap after
// every eighth step separates the groups).
inline constexpr int SeqLimX(int i) { return 20 * i + 4 * (i / 8); }
// Tops of the level bands inside a lane canvas.
inline constexpr std::array<int, 4> SeqLimY = {0, 12, 24, 36};

// Step LEDs, window coordinates: where they are made, and their size.
inline constexpr int ledLeft(int step) { return 136 + SeqLimX(step); }
inline constexpr int ledTopAtCreation(int lane) { return 57 + 40 * lane; }
inline constexpr int LedWidth = 16;
inline constexpr int ledHeight(int lane) { return lane < 2 ? 9 : 10; }
// The LED of a level stands in the row given by its row offset.
inline constexpr int ledTop(int lane, int rowOffset) { return laneTop(lane) + rowOffset + 2; }

// Play-position bar: the marker of step i, in bar pixels.
inline constexpr int bSngPos(int step) { return SeqLimX(step) + 10; }

// A press in a lane canvas: inside the canvas's own edges?
bool inGrid(int x, int y);
// The step of the cell pressed: the last cell whose left limit lies left of
// x (a press on a limit belongs to the cell on its left); 0 for x = 0.
int stepAt(int x);
// The level of the band pressed: 3 top, 2 middle, 1 bottom; 0 on the top edge.
int levelAt(int y);
// The step byte after a press of level on lane: that lane's two bits take
// the level, or 0 when it had that level already; other lanes keep theirs.
int toggledStep(const std::array<int, 4>& levels, int lane, int level);
// The four lane levels packed into a step byte.
int stepByte(const std::array<int, 4>& levels);

// Level sliders, lane parameter p = 4..7, window coordinates.
inline constexpr int ThumbLeft = 117;
inline constexpr int ThumbWidth = 15;
inline constexpr int ThumbHeight = 8;
inline constexpr int thumbTop(int p, int level) { return 40 * (p - 4) + 70 - 3 * level; }
// Both edges count: a 15 x 8 thumb answers to 16 x 9 positions.
bool thumbHit(int thumbTopNow, int x, int y);
// The level a drag to y gives lane p: three rows a level, 9 at the top,
// clamped to 0..9; x does not matter.
int sliderLevel(int p, int y);

// The step-number strips: left end of number text of width w in cell i.
int stripTextLeft(int i, int textWidth);

} // namespace LSeqGeometry
