// Skin tiling and the frames and pop-up looks the drawing routines make.
#include "PanelFixture.h"

#include "panels/SkinLayout.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/NamedPictures.h"

using SkinLayout::Piece;
using SkinLayout::Tile;

namespace {

// Keeps the layout's own order, so the vectors built from it can be compared against positions
// listed in drawing order.
std::vector<Tile> only(const std::vector<Tile>& tiles, Piece p)
{
    std::vector<Tile> out;
    for (const Tile& t : tiles)
        if (t.piece == p)
            out.push_back(t);
    return out;
}

// Paired with only(), this projects one piece's tiles onto their x coordinates, so a whole row of
// positions is checked in one comparison.
std::vector<int> xs(const std::vector<Tile>& tiles)
{
    std::vector<int> out;
    for (const Tile& t : tiles)
        out.push_back(t.x);
    return out;
}

std::vector<int> ys(const std::vector<Tile>& tiles)
{
    std::vector<int> out;
    for (const Tile& t : tiles)
        out.push_back(t.y);
    return out;
}

// The box of pixels in r that differ from colour c.
QRect differing(const QImage& img, QRect r, QColor c)
{
    // A default QRect is null, and uniting a null rect with a one-pixel rect gives that pixel, so
    // the box grows to the bounding box of every differing pixel and stays empty when none differ.
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != c)
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect opaqueBox(const QImage& pic)
{
    // Any pixel with a nonzero alpha counts, so for the white-cleared arrow pictures this is the
    // box the visible arrow covers.
    QRect box;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (qAlpha(pic.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(SkinLayout, FramedSkinOfTheAmpPanel)
{
    // For 409 x 122 the side tiles step 20 from y=20 and stop before the bottom corners at 102
    // (122 - 20). The right column sits at 389 (409 - 20), and the band tiles step 70 from x=20.
    const auto t = SkinLayout::Framed(409, 122);
    EXPECT_EQ(ys(only(t, Piece::LeftSide)), (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(ys(only(t, Piece::RightSide)), (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(xs(only(t, Piece::RightSide)), (std::vector<int>(5, 389)));
    EXPECT_EQ(xs(only(t, Piece::TopBand)), (std::vector<int>{20, 90, 160, 230, 300, 370}));
    EXPECT_EQ(ys(only(t, Piece::BottomBand)), (std::vector<int>(6, 44)));
    // The corners are always the last four tiles, in the order left-top, left-bottom, right-top,
    // right-bottom.
    const std::vector<Tile> corners(t.end() - 4, t.end());
    EXPECT_EQ(corners, (std::vector<Tile>{{Piece::LeftTop, 0, 0}, {Piece::LeftBottom, 0, 102},
                                          {Piece::RightTop, 389, 0}, {Piece::RightBottom, 389, 102}}));
    // drawing order: left side, bands, right side, corners
    EXPECT_EQ(t.front().piece, Piece::LeftSide);
    // Index 5 is the first band tile because the five left-side tiles take indices 0 to 4.
    EXPECT_EQ(t[5].piece, Piece::TopBand);
}

TEST(SkinLayout, SmallAndEmptyPictures)
{
    // A width of 39 leaves no room for a top band tile, yet 100 high still gives four left-side
    // tiles.
    const auto narrow = SkinLayout::Framed(39, 100);
    EXPECT_TRUE(only(narrow, Piece::TopBand).empty());
    EXPECT_EQ(only(narrow, Piece::LeftSide).size(), 4u);
    const auto low = SkinLayout::Framed(100, 39);
    EXPECT_TRUE(only(low, Piece::LeftSide).empty());
    // With 39 high there are no side tiles. The right-bottom corner still sits 20 in from the
    // right and bottom: 100 - 20 = 80 and 39 - 20 = 19.
    EXPECT_EQ(only(low, Piece::RightBottom).front(), (Tile{Piece::RightBottom, 80, 19}));
    const auto forty = SkinLayout::Framed(100, 40);
    EXPECT_EQ(ys(only(forty, Piece::LeftSide)), std::vector<int>{20});
    EXPECT_EQ(ys(only(forty, Piece::RightSide)), std::vector<int>{20});
    // A zero width or height produces no tiles at all, not even corners.
    EXPECT_TRUE(SkinLayout::Framed(0, 50).empty());
    EXPECT_TRUE(SkinLayout::Framed(50, 0).empty());
}

TEST(SkinLayout, SquareSkinColumns)
{
    const auto t = SkinLayout::Square(427, 120);
    // Bottom-band tiles step 70 from x=0, and the last one starts at 420 even though it runs past
    // the 427 width.
    EXPECT_EQ(xs(only(t, Piece::BottomBand)), (std::vector<int>{0, 70, 140, 210, 280, 350, 420}));
    EXPECT_EQ(ys(only(t, Piece::BottomBand)), (std::vector<int>(7, 42)));
    EXPECT_EQ(only(t, Piece::TopBand).size(), 14u);
    // Within each column the lower top-band tile at y=70 comes before the one at y=0, giving 14
    // top tiles over seven columns.
    EXPECT_EQ(t[0], (Tile{Piece::TopBand, 0, 70}));
    EXPECT_EQ(t[1], (Tile{Piece::TopBand, 0, 0}));
}

class Graphics : public PanelTest {};

TEST_F(Graphics, PunchSkinRoundsTheCornersAndCoversTheRest)
{
    QImage pic(409, 122, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::magenta);
    Graphics_Module::PunchSkin(pic);
    EXPECT_EQ(qAlpha(pic.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(pic.pixel(408, 121)), 0);
    // The box of differing pixels equals the whole rectangle inset by 8, so every pixel there
    // changed from the magenta fill.
    EXPECT_EQ(differing(pic, pic.rect().adjusted(8, 8, -8, -8), QColor(Qt::magenta)),
              pic.rect().adjusted(8, 8, -8, -8));
    for (int x : {10, 200, 398})
        for (int y : {10, 60, 111})
            EXPECT_EQ(qAlpha(pic.pixel(x, y)), 255) << x << "," << y;

    // A null image passes through and stays null.
    QImage none;
    Graphics_Module::PunchSkin(none);
    EXPECT_TRUE(none.isNull());
    // a picture without alpha gets it for the corners
    QImage rgb(100, 100, QImage::Format_RGB32);
    rgb.fill(Qt::magenta);
    // An RGB32 pixel always reads alpha 255, so the zero alpha checked next means the image was
    // converted in place through the reference.
    Graphics_Module::PunchSkin(rgb);
    EXPECT_EQ(qAlpha(rgb.pixel(0, 0)), 0);
}

TEST_F(Graphics, ValueLabelFrame)
{
    QImage pic(420, 60, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::magenta);
    Graphics_Module::PunchLabel(pic, 348, 21, 48, 16);
    // QRect(QPoint(348,21), QPoint(395,36)) is the inclusive form of (348, 21, 48, 16): 348 + 48 -
    // 1 = 395 and 21 + 16 - 1 = 36. So nothing outside the label changed.
    EXPECT_EQ(differing(pic, pic.rect(), QColor(Qt::magenta)), QRect(QPoint(348, 21), QPoint(395, 36)));
    const QColor outline = QColor::fromRgb(0xA7A7A7);
    for (QPoint p : {QPoint(348, 28), QPoint(395, 28), QPoint(370, 21), QPoint(370, 36)})
        EXPECT_EQ(pic.pixelColor(p), outline) << p.x() << "," << p.y();
    EXPECT_EQ(pic.pixelColor(360, 28), QColor(Qt::black));
    const QImage arrow = NamedPictures::whiteClear("SmallArr.bmp");
    // The only non-black pixels inside the frame are the arrow's, placed with its top-left at
    // (382, 26).
    EXPECT_EQ(differing(pic, QRect(352, 23, 40, 12), QColor(Qt::black)),
              opaqueBox(arrow).translated(382, 26));

    QImage cap(420, 60, QImage::Format_ARGB32_Premultiplied);
    cap.fill(Qt::magenta);
    Graphics_Module::PunchCaption(cap, 348, 21, 48, 16);
    // The caption variant draws the same frame but no arrow, so the inner area stays uniformly
    // black.
    EXPECT_TRUE(differing(cap, QRect(352, 23, 40, 12), QColor(Qt::black)).isEmpty());
}

TEST_F(Graphics, PopUpLooks)
{
    const QImage arrow = NamedPictures::whiteClear("SmallArr2.bmp");
    A____A::MacX = true;
    QImage a(205, 20, QImage::Format_ARGB32_Premultiplied), b(205, 20, QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchCombo(a, 0, 0, 205, 20);
    Graphics_Module::PunchCombo(b, 5, 5, 205, 20);
    // The two results must be identical, so the look drawn here does not depend on the x and y
    // passed.
    EXPECT_EQ(a, b);
    for (QPoint p : {QPoint(0, 0), QPoint(0, 19), QPoint(204, 0), QPoint(204, 19)})
        EXPECT_EQ(a.pixelColor(p), QColor::fromRgb(0xC0C0C0));
    EXPECT_EQ(a.pixelColor(1, 1), QColor::fromRgb(0x5D5D5D));
    EXPECT_EQ(a.pixelColor(203, 18), QColor::fromRgb(0x959595));
    // The arrow's top-left lands 17 pixels in from the right edge, 205 - 17 = 188, and at y 6.
    EXPECT_EQ(differing(a, QRect(2, 2, 201, 16), QColor(Qt::black)), opaqueBox(arrow).translated(188, 6));

    A____A::MacX = false;
    Graphics_Module::PunchCombo(a, 0, 0, 205, 20);
    // With the flag off, the corners take the window colour instead of the grey.
    EXPECT_EQ(a.pixelColor(0, 0), QColor::fromRgb(0x005279));

    A____A::MacX = true; // the returned look keeps the window colour on every platform
    const QImage c = Graphics_Module::ComboBack(260, 20);
    EXPECT_EQ(c.size(), QSize(260, 20));
    for (QPoint p : {QPoint(0, 0), QPoint(0, 19), QPoint(259, 0), QPoint(259, 19)})
        EXPECT_EQ(c.pixelColor(p), QColor::fromRgb(0x005279));
    // As in the 205-wide look, the arrow sits 17 from the right: 260 - 17 = 243.
    EXPECT_EQ(differing(c, QRect(2, 2, 256, 16), QColor(Qt::black)), opaqueBox(arrow).translated(243, 6));
}
