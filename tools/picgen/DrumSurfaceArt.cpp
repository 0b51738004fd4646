// The drum beat window's backdrop: brushed metal with recessed displays for
// the lane values, slots for the level sliders, bezels for the grid, the bank
// list and the Start/Stop LED, and the maker's engraving.
#include "DrumArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace DrumArt {

namespace {

constexpr int W = 992, H = 304;
const QColor Display(0x10, 0x15, 0x14);

// A recess: a dark well with shade at the top left and light at the bottom right.
void recess(QPainter& p, const QRectF& r, const QColor& floor, double radius = 2.5)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(r.adjusted(0, 0, 1, 1), radius, radius);
    p.setBrush(QColor(0x3a, 0x3e, 0x43));
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(floor);
    p.drawRoundedRect(r.adjusted(1, 1, 0, 0), radius, radius);
    p.restore();
}

void screw(QPainter& p, QPointF c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient head(c - QPointF(1.2, 1.2), 4.5);
    head.setColorAt(0.0, QColor(0xf4, 0xf5, 0xf6));
    head.setColorAt(1.0, QColor(0x74, 0x7a, 0x81));
    p.setPen(QPen(QColor(0x4a, 0x4f, 0x55), 0.8));
    p.setBrush(head);
    p.drawEllipse(c, 3.6, 3.6);
    p.setPen(QPen(QColor(0x3a, 0x3e, 0x43), 1.1));
    p.drawLine(c + QPointF(-2.4, 1.2), c + QPointF(2.4, -1.2));
    p.restore();
}

void engrave(QPainter& p, const QPointF& at, const QString& text, int px, bool bold, double spacing)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(at + QPointF(0.8, 0.8), text);
    p.setPen(QColor(0x3b, 0x40, 0x46));
    p.drawText(at, text);
}

} // namespace

void brushed(QPainter& p, const QRect& r, int seed)
{
    QLinearGradient light(0, r.top(), 0, r.bottom());
    light.setColorAt(0.0, QColor(0xd9, 0xdc, 0xdf));
    light.setColorAt(0.55, QColor(0xc3, 0xc7, 0xcb));
    light.setColorAt(1.0, QColor(0xa9, 0xae, 0xb3));
    p.fillRect(r, light);
    // Fine horizontal grain.
    QRandomGenerator rng{quint32(seed)};
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int a = rng.bounded(0, 18);
        p.fillRect(QRect(r.left(), y, r.width(), 1), rng.bounded(2) ? QColor(255, 255, 255, a) : QColor(0, 0, 0, a / 2));
        for (int k = 0; k < 3; ++k) {
            const int x = r.left() + rng.bounded(r.width());
            p.fillRect(QRect(x, y, rng.bounded(30, 140), 1), QColor(255, 255, 255, rng.bounded(10, 35)));
        }
    }
}

QImage silverBack()
{
    QImage img(W, 200, QImage::Format_RGB32);
    QPainter p(&img);
    brushed(p, img.rect(), 7);
    return img;
}

QImage surface()
{
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    brushed(p, img.rect(), 3);

    // A raised frame along the window's edge.
    p.setPen(QColor(0xf2, 0xf3, 0xf4));
    p.drawLine(0, 0, W - 1, 0);
    p.drawLine(0, 0, 0, H - 1);
    p.setPen(QColor(0x6c, 0x72, 0x79));
    p.drawLine(0, H - 1, W - 1, H - 1);
    p.drawLine(W - 1, 0, W - 1, H - 1);

    // The step grid's bezel, under the four lane pictures.
    recess(p, QRectF(131, 40, 659, 166), QColor(0x0b, 0x0d, 0x10), 4);
    // Left column: each lane's level display, sample display and slider slot.
    for (int lane = 0; lane < 4; ++lane) {
        const int top = 40 * lane;
        recess(p, QRectF(84, 45 + top, 31, 16), Display);
        recess(p, QRectF(7, 61 + top, 110, 17), Display);
        // The slot the thumb runs in, with a tick for each level.
        recess(p, QRectF(122.5, 45 + top, 5, 32), QColor(0x16, 0x19, 0x1d), 2);
        p.setPen(QColor(0x4f, 0x55, 0x5c));
        for (int level = 0; level <= 9; level += 3)
            p.drawLine(130, 74 - 3 * level + top, 132, 74 - 3 * level + top);
        // A thin rule between lanes.
        if (lane > 0) {
            p.setPen(QColor(0x8d, 0x93, 0x9a));
            p.drawLine(6, 42 + top, 128, 42 + top);
            p.setPen(QColor(0xee, 0xf0, 0xf2));
            p.drawLine(6, 43 + top, 128, 43 + top);
        }
    }
    // The bank list's bezel and the knob panel's seat.
    recess(p, QRectF(790, 39, 199, 262), QColor(0x0b, 0x0d, 0x10), 3);
    recess(p, QRectF(131, 209, 429, 92), QColor(0x1b, 0x1f, 0x24), 6);

    // The Start/Stop LED on its dark plate.
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 229, 0, 258);
    plate.setColorAt(0.0, QColor(0x00, 0x33, 0x4c));
    plate.setColorAt(1.0, QColor(0x00, 0x22, 0x33));
    p.setPen(QPen(QColor(0x6c, 0x72, 0x79), 1.0));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(49.5, 229.5, 41, 28), 5, 5);
    p.setPen(QPen(QColor(0x00, 0x29, 0x3e), 3.0));
    p.setBrush(QColor(0x00, 0x29, 0x3e));
    p.drawEllipse(QPointF(70, 243.5), 9.5, 9.5);

    // The transparency button: a half-filled disc in a small bezel.
    recess(p, QRectF(969, 2, 16, 16), QColor(0x2c, 0x31, 0x37), 3);
    p.setPen(QPen(QColor(0xd6, 0xda, 0xde), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(977.5, 10.5), 4.8, 4.8);
    QPainterPath half;
    half.moveTo(977.5, 5.7);
    half.arcTo(QRectF(972.7, 5.7, 9.6, 9.6), 90, 180);
    half.closeSubpath();
    p.fillPath(half, QColor(0xd6, 0xda, 0xde));
    p.setRenderHint(QPainter::Antialiasing, false);

    // The maker's engraving on the free plate right of the knobs.
    engrave(p, QPointF(585, 240), QStringLiteral("VEXORATARQ III"), 17, true, 2.0);
    engrave(p, QPointF(587, 260), QStringLiteral("DRUM SEQUENCER  \u00b7  32 STEPS"), 10, false, 1.2);
    p.setPen(QColor(0x8d, 0x93, 0x9a));
    p.drawLine(585, 268, 770, 268);
    p.setPen(QColor(0xee, 0xf0, 0xf2));
    p.drawLine(585, 269, 770, 269);
    for (const QPointF c : {QPointF(576, 219), QPointF(778, 219), QPointF(576, 290), QPointF(778, 290)})
        screw(p, c);
    p.end();

    // White is the clear colour: keep every drawn pixel off it.
    for (int y = 0; y < H; ++y) {
        auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x)
            if ((px[x] & 0xFFFFFF) == 0xFFFFFF)
                px[x] = 0xFFFEFEFE;
    }
    return img;
}

} // namespace DrumArt
