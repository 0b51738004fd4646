#include "SkinArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace SkinArt {

namespace {

// Dark anodised panel: lit from above, a light top edge, a dark lower edge.
const QColor Interior(0x27, 0x2c, 0x33);
const QColor HeaderTop(0x3b, 0x42, 0x4b);
const QColor FooterBottom(0x1b, 0x1f, 0x24);
const QColor EdgeLight(0x9a, 0xa5, 0xb1);
const QColor EdgeMid(0x5f, 0x68, 0x73);
const QColor EdgeDark(0x0a, 0x0c, 0x0e);

constexpr int Size = 300;   // the panel the pieces are cut from
constexpr double Radius = 7.0;
constexpr int Piece = 20;
constexpr int Footer = 5;

bool save(const QImage& img, const QDir& dir, const QString& name)
{
    if (img.save(dir.filePath(name), "BMP"))
        return true;
    std::fprintf(stderr, "vxpicgen: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

QPainterPath outline()
{
    QPainterPath p;
    p.addRoundedRect(QRectF(0, 0, Size, Size), Radius, Radius);
    return p;
}

// One whole panel; every piece is cut from it, so the pieces meet without seams
// whatever size the skin is tiled to.
QImage panel()
{
    QImage img(Size, Size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outline();
    p.setClipPath(shape);
    p.fillRect(img.rect(), Interior);

    QLinearGradient header(0, 0, 0, Piece);
    header.setColorAt(0.0, HeaderTop);
    header.setColorAt(1.0, Interior);
    p.fillRect(QRectF(0, 0, Size, Piece), header);
    // Only the last rows darken: the value texts stand on plain strips that
    // reach down to six rows above the bottom edge.
    QLinearGradient footer(0, Size - Footer, 0, Size);
    footer.setColorAt(0.0, Interior);
    footer.setColorAt(1.0, FooterBottom);
    p.fillRect(QRectF(0, Size - Footer, Size, Footer), footer);

    // The rim, one pixel inside the outline: light on top, mid on the sides,
    // dark at the bottom; the right side a little darker than the left.
    QLinearGradient rim(0, 0, 0, Size);
    rim.setColorAt(0.0, EdgeLight);
    rim.setColorAt(double(Piece) / Size, EdgeMid);
    rim.setColorAt(1.0 - double(Footer) / Size, EdgeMid);
    rim.setColorAt(1.0, EdgeDark);
    p.setPen(QPen(QBrush(rim), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);

    p.setClipRect(QRectF(Size - 10, 0, 10, Size));
    p.setClipPath(shape, Qt::IntersectClip);
    QLinearGradient right(0, 0, 0, Size);
    right.setColorAt(0.0, QColor(0x6e, 0x77, 0x82));
    right.setColorAt(double(Piece) / Size, QColor(0x22, 0x26, 0x2b));
    right.setColorAt(1.0, EdgeDark);
    p.setPen(QPen(QBrush(right), 2.0));
    p.drawPath(shape);

    // A fine inner line under the top rim catches the light like a machined edge.
    p.setClipPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    p.drawLine(QPointF(Radius, 1.5), QPointF(Size - Radius, 1.5));
    return img;
}

// The opaque colour of a piece: the panel's colour where it is partly covered.
QImage opaqueCut(const QImage& src, int x, int y, int w, int h)
{
    QImage out(w, h, QImage::Format_RGB32);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const QRgb c = qUnpremultiply(src.pixel(x + i, y + j));
            out.setPixel(i, j, qAlpha(c) ? qRgb(qRed(c), qGreen(c), qBlue(c)) : Interior.rgb());
        }
    return out;
}

// Black keeps, white clears, greys give the soft arc.
QImage maskCut(const QImage& src, int x, int y)
{
    QImage out(Piece, Piece, QImage::Format_Grayscale8);
    for (int j = 0; j < Piece; ++j) {
        uchar* line = out.scanLine(j);
        for (int i = 0; i < Piece; ++i)
            line[i] = uchar(255 - qAlpha(src.pixel(x + i, y + j)));
    }
    return out;
}

// A soft recess around the knob's base plate, so the knob sits in the panel
// rather than on it. Opaque, on the panel colour.
QImage well(int w, int h, double cx, double cy, double plate)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Interior);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(cx, cy + 1.0, plate + 6.0);
    const double at = plate / (plate + 6.0);
    shade.setColorAt(0.0, QColor(0x0c, 0x0e, 0x11));
    shade.setColorAt(at, QColor(0x0c, 0x0e, 0x11));
    shade.setColorAt(at + (1.0 - at) * 0.35, QColor(0x16, 0x19, 0x1d));
    shade.setColorAt(1.0, Interior);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(cx, cy + 1.0), plate + 6.0, plate + 6.0);
    // light caught by the lower lip of the recess
    QLinearGradient lip(0, cy, 0, cy + plate + 3.0);
    lip.setColorAt(0.0, QColor(255, 255, 255, 0));
    lip.setColorAt(1.0, QColor(255, 255, 255, 40));
    p.setPen(QPen(QBrush(lip), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - plate - 2.0, cy - plate - 1.0, 2 * plate + 4.0, 2 * plate + 4.0), 200 * 16, 140 * 16);
    return img;
}

// A small down-pointing arrow on white, which the program makes transparent.
// Drawn pixel by pixel so no pale fringe is left after the white is cleared.
QImage arrow(int w, int h, int base, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int left = (w - base) / 2;
    const int top = (h - (base + 1) / 2) / 2;
    for (int row = 0; 2 * row < base; ++row)
        for (int x = left + row; x < left + base - row; ++x)
            img.setPixel(x, top + row, c.rgb());
    return img;
}

} // namespace

bool write(const QDir& dir)
{
    const QImage p = panel();
    const int far = Size - Piece;
    bool ok = true;
    ok &= save(opaqueCut(p, 0, 0, Piece, Piece), dir, "SkinALT.bmp");
    ok &= save(opaqueCut(p, 0, far, Piece, Piece), dir, "SkinALB.bmp");
    ok &= save(opaqueCut(p, far, 0, Piece, Piece), dir, "SkinART.bmp");
    ok &= save(opaqueCut(p, far, far, Piece, Piece), dir, "SkinARB.bmp");
    ok &= save(maskCut(p, 0, 0), dir, "SkinAmLT.bmp");
    ok &= save(maskCut(p, 0, far), dir, "SkinAmLB.bmp");
    ok &= save(maskCut(p, far, 0), dir, "SkinAmRT.bmp");
    ok &= save(maskCut(p, far, far), dir, "SkinAmRB.bmp");
    ok &= save(opaqueCut(p, 0, Size / 2, Piece, Piece), dir, "SkinALM.bmp");
    ok &= save(opaqueCut(p, far, Size / 2, Piece, Piece), dir, "SkinARM.bmp");
    ok &= save(opaqueCut(p, Size / 2, 0, 70, 70), dir, "SkinAmMT.bmp");
    ok &= save(opaqueCut(p, Size / 2, Size - 78, 70, 78), dir, "SkinAmMB.bmp");
    ok &= save(opaqueCut(p, Size / 2, Size / 2, 60, 12), dir, "SkinAm.bmp");
    // Wells fit the knob frames: the plate of the big knob (50 x 50) and of the
    // small one (50 x 44), placed where the frames are.
    ok &= save(well(50, 50, 25.0, 24.5, 24.0), dir, "KnobAMask.bmp");
    ok &= save(well(50, 44, 25.0, 21.5, 20.0), dir, "sKnobAMask.bmp");
    ok &= save(arrow(9, 6, 7, QColor(0xc9, 0xce, 0xd4)), dir, "SmallArr.bmp");
    ok &= save(arrow(11, 8, 9, QColor(0xd6, 0xdb, 0xe1)), dir, "SmallArr2.bmp");
    return ok;
}

} // namespace SkinArt
