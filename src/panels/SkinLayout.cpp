/*
 * Lists skin tiles with their positions in drawing order. Framed lays the left side column, then
 * the top and bottom bands, then the right side column, and places the four corners last; Square
 * only repeats bands.
 */
#include "panels/SkinLayout.h"

namespace SkinLayout {

std::vector<Tile> Framed(int w, int h)
{
    std::vector<Tile> tiles;
    if (w < 1 || h < 1)
        return tiles;
    // Sides start below the top corner in 20-pixel steps; e.g. h 100 puts them at 20, 40, 60 and
    // 80.
    for (int y = Corner; y <= h - Corner; y += Corner)
        tiles.push_back({Piece::LeftSide, 0, y});
    for (int x = Corner; x <= w - Corner; x += BandStep) {
        tiles.push_back({Piece::TopBand, x, 0});
        tiles.push_back({Piece::BottomBand, x, h - BottomBand});
    }
    for (int y = Corner; y <= h - Corner; y += Corner)
        tiles.push_back({Piece::RightSide, w - Corner, y});
    tiles.push_back({Piece::LeftTop, 0, 0});
    tiles.push_back({Piece::LeftBottom, 0, h - Corner});
    tiles.push_back({Piece::RightTop, w - Corner, 0});
    tiles.push_back({Piece::RightBottom, w - Corner, h - Corner});
    return tiles;
}

std::vector<Tile> Square(int w, int h)
{
    std::vector<Tile> tiles;
    for (int x = 0; x <= w; x += BandStep) {
        tiles.push_back({Piece::TopBand, x, 70});
        tiles.push_back({Piece::TopBand, x, 0});
        tiles.push_back({Piece::BottomBand, x, h - BottomBand});
    }
    return tiles;
}

bool IsCorner(Piece p)
{
    return p == Piece::LeftTop || p == Piece::LeftBottom || p == Piece::RightTop
        || p == Piece::RightBottom;
}

} // namespace SkinLayout
