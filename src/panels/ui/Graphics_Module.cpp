/*
 * Drawing helpers for panel backgrounds, all working on QImage buffers. Skins are laid out as
 * tiles by SkinLayout; framed skins then get soft corners by writing grey masks into the alpha
 * channel. Label frames are black rounded boxes with a grey outline and a small arrow. Combo
 * backgrounds are bevelled black boxes with their own arrow. The arrow helpers return the
 * rectangle the arrow actually covers, so callers can register it as a hit area.
 */
#include "panels/ui/Graphics_Module.h"

#include "panels/SkinLayout.h"
#include "panels/ui/NamedPictures.h"
#include "protocol/A____A.h"

#include <QPainter>
#include <QPainterPath>

namespace Graphics_Module {

namespace {

const QColor FrameFill = QColor::fromRgb(0x000000);
const QColor FrameLine = QColor::fromRgb(0xA7A7A7);
const QColor ComboShadow = QColor::fromRgb(0x5D5D5D);
const QColor ComboLight = QColor::fromRgb(0x959595);
const QColor WindowBack = QColor::fromRgb(0x005279);
const QColor MacGrey = QColor::fromRgb(0xC0C0C0);

struct PieceFiles {
    const char* picture;
    const char* mask;  // corners only
};

// Only the four corners carry a mask; a piece not listed yields an empty picture name.
PieceFiles filesOf(SkinLayout::Piece p)
{
    using SkinLayout::Piece;
    switch (p) {
    case Piece::LeftSide: return {"SkinALM.bmp", nullptr};
    case Piece::RightSide: return {"SkinARM.bmp", nullptr};
    case Piece::TopBand: return {"SkinAmMT.bmp", nullptr};
    case Piece::BottomBand: return {"SkinAmMB.bmp", nullptr};
    case Piece::LeftTop: return {"SkinALT.bmp", "SkinAmLT.bmp"};
    case Piece::LeftBottom: return {"SkinALB.bmp", "SkinAmLB.bmp"};
    case Piece::RightTop: return {"SkinART.bmp", "SkinAmRT.bmp"};
    case Piece::RightBottom: return {"SkinARB.bmp", "SkinAmRB.bmp"};
    }
    return {"", nullptr};
}

void frameBox(QImage& pic, int x, int y, int w, int h)
{
    // The fill is drawn without antialiasing. The outline is then antialiased at half-pixel
    // offsets, so its 1-pixel line falls on pixel centres just inside the box: a box at (10, 5,
    // 40, 16) gets its outline along x 10 to 49.
    QPainter g(&pic);
    g.setPen(Qt::NoPen);
    g.setBrush(FrameFill);
    g.drawRoundedRect(QRectF(x, y, w, h), 2, 2);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(FrameLine, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1), 2, 2);
}

void pixel(QPainter& g, int x, int y, const QColor& c)
{
    g.fillRect(x, y, 1, 1, c);
}

void comboLook(QImage& pic, int w, int h, const QColor& corner)
{
    QPainter g(&pic);
    // Always draws at the picture's origin: black fill, dark top and left edges, light bottom and
    // right edges, single bevel pixels, corner pixels in the given colour, and the arrow at (w -
    // 17, 6).
    g.fillRect(0, 0, w, h, FrameFill);
    g.fillRect(1, 0, w - 1, 1, ComboShadow);
    g.fillRect(0, 1, 1, h - 1, ComboShadow);
    pixel(g, 1, 1, ComboShadow);
    g.fillRect(1, h - 1, w - 1, 1, ComboLight);
    g.fillRect(w - 1, 1, 1, h - 1, ComboLight);
    pixel(g, 1, h - 2, ComboLight);
    pixel(g, w - 2, 1, ComboLight);
    pixel(g, w - 2, h - 2, ComboLight);
    pixel(g, 0, 0, corner);
    pixel(g, 0, h - 1, corner);
    pixel(g, w - 1, 0, corner);
    pixel(g, w - 1, h - 1, corner);
    g.drawImage(w - 17, 6, NamedPictures::whiteClear("SmallArr2.bmp"));
}

// Writes a grey mask piece into the picture's alpha at (x, y): black keeps the
// pixel, white clears it, greys give the soft edge of a rounded corner.
void punchMask(QImage& pic, const QImage& mask, int x0, int y0)
{
    // Rows and columns that fall outside the picture are skipped, so a mask may hang over an edge.
    // The mask is read one byte per pixel, and the picture as 32-bit pixels.
    for (int my = 0; my < mask.height(); ++my) {
        const int y = y0 + my;
        if (y < 0 || y >= pic.height())
            continue;
        const uchar* m = mask.constScanLine(my);
        auto* px = reinterpret_cast<QRgb*>(pic.scanLine(y));
        for (int mx = 0; mx < mask.width(); ++mx) {
            const int x = x0 + mx;
            if (x < 0 || x >= pic.width())
                continue;
            // The colour is unpremultiplied first, so changing alpha keeps it. The new alpha is
            // 255 - grey: mask 0 gives 255, 255 gives 0, 128 gives 127.
            const QRgb c = qUnpremultiply(px[x]);
            px[x] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), 255 - m[mx]));
        }
    }
}

// The part of an arrow picture that is drawn (its white margin is clear).
QRect drawnPart(const QImage& pic)
{
    QRect r;
    // Unites a 1 × 1 rectangle for each pixel with nonzero alpha; a picture with none yields a
    // null rectangle.
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (qAlpha(pic.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

QRect comboArrow(int w, int /*h*/)
{
    // The offset (w - 17, 6) must stay equal to the one comboLook draws the arrow at; the height
    // plays no part.
    return drawnPart(NamedPictures::whiteClear("SmallArr2.bmp")).translated(w - 17, 6);
}

QRect PunchLabel(QImage& pic, int x, int y, int w, int h)
{
    frameBox(pic, x, y, w, h);
    const QImage arrow = NamedPictures::whiteClear("SmallArr.bmp");
    // The arrow sits ArrowRoom pixels in from the frame's right edge and 5 pixels below its top.
    const QPoint at(x + w - ArrowRoom, y + 5);
    QPainter g(&pic);
    g.drawImage(at, arrow);
    // A missing picture draws nothing: an empty rectangle.
    return drawnPart(arrow).translated(at);
}

void PunchCaption(QImage& pic, int x, int y, int w, int h)
{
    frameBox(pic, x, y, w, h);
}

void PunchCombo(QImage& pic, int /*x*/, int /*y*/, int w, int h)
{
    // x and y are ignored. The corner colour is grey when A____A::MacX is set and the window
    // colour otherwise.
    comboLook(pic, w, h, A____A::MacX ? MacGrey : WindowBack);
}

QImage ComboBack(int w, int h)
{
    // Always uses the window colour at the corners, whatever MacX says.
    QImage pic(w, h, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::black);
    comboLook(pic, w, h, WindowBack);
    return pic;
}

void PunchSkin(QImage& pic)
{
    // An empty picture is left untouched.
    if (pic.isNull() || pic.width() < 1 || pic.height() < 1)
        return;
    // The corners need an alpha channel; a picture without one gets it here.
    if (pic.format() != QImage::Format_ARGB32_Premultiplied)
        pic = pic.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const SkinLayout::Tile& t : SkinLayout::Framed(pic.width(), pic.height())) {
        const PieceFiles f = filesOf(t.piece);
        {
            // The painter ends before punchMask writes the pixels directly, so the tile is fully
            // drawn before its alpha is changed.
            QPainter g(&pic);
            g.drawImage(t.x, t.y, NamedPictures::opaque(f.picture));
        }
        if (f.mask)
            punchMask(pic, NamedPictures::mask(f.mask), t.x, t.y);
    }
}

void PunchSkinSquare(QImage& pic)
{
    // Unlike PunchSkin, there is no format conversion and no masks, so the corners stay square.
    if (pic.isNull())
        return;
    QPainter g(&pic);
    for (const SkinLayout::Tile& t : SkinLayout::Square(pic.width(), pic.height()))
        g.drawImage(t.x, t.y, NamedPictures::opaque(filesOf(t.piece).picture));
}

} // namespace Graphics_Module
