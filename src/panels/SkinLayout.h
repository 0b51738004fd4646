#pragma once

// Where the pieces of a panel skin go, so the tiling is checked without
// drawing. A framed skin is two sides, a top and a bottom band, then four
// corners that also shape the picture's mask; the square skin is bands only.

#include <vector>

namespace SkinLayout {

enum class Piece {
    LeftSide,     // SkinALM
    RightSide,    // SkinARM
    TopBand,      // SkinAmMT
    BottomBand,   // SkinAmMB
    LeftTop,      // SkinALT with mask SkinAmLT
    LeftBottom,   // SkinALB with mask SkinAmLB
    RightTop,     // SkinART with mask SkinAmRT
    RightBottom,  // SkinARB with mask SkinAmRB
};

struct Tile {
    Piece piece;
    int x;
    int y;
    bool operator==(const Tile&) const = default;
};

inline constexpr int Corner = 20;      // corner and side pieces are 20 x 20
inline constexpr int BandStep = 70;    // band tiles are 70 wide
inline constexpr int BottomBand = 78;  // the bottom band is 78 high

// The framed skin of a w x h picture in drawing order; nothing for an empty one.
std::vector<Tile> Framed(int w, int h);
// The square skin of a w x h picture in drawing order.
std::vector<Tile> Square(int w, int h);

bool IsCorner(Piece p);

} // namespace SkinLayout
