#include "SeqArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace SeqArt {

namespace {
constexpr int BarW = 17, BarH = 110;
constexpr int PenSize = 16, Oversample = 4;
} // namespace

QImage bar()
{
    // A lit segment column: bright cap, a rounded body shaded across, and
    // thin dark seams every three rows like a hardware level meter.
    QImage img(BarW, BarH, QImage::Format_RGB32);
    img.fill(QColor(0x00, 0x00, 0x59));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient across(0, 0, BarW - 1, 0);
    across.setColorAt(0.0, QColor(0x0b, 0x4a, 0x8c));
    across.setColorAt(0.35, QColor(0x46, 0xc8, 0xff));
    across.setColorAt(0.55, QColor(0x8c, 0xe6, 0xff));
    across.setColorAt(1.0, QColor(0x0d, 0x3c, 0x78));
    p.fillRect(QRectF(0, 3, BarW - 1, BarH - 3), across);
    // Deeper towards the bottom so a tall bar reads as lit from above.
    QLinearGradient down(0, 3, 0, BarH);
    down.setColorAt(0.0, QColor(0, 0, 0, 0));
    down.setColorAt(1.0, QColor(0, 0, 0x30, 120));
    p.fillRect(QRectF(0, 3, BarW - 1, BarH - 3), down);
    p.setPen(QColor(0x00, 0x10, 0x40, 150));
    for (int y = 6; y < BarH; y += 3)
        p.drawLine(QPointF(0, y + 0.5), QPointF(BarW - 1, y + 0.5));
    // The cap: the level's exact height.
    QLinearGradient cap(0, 0, 0, 3);
    cap.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    cap.setColorAt(1.0, QColor(0xb8, 0xf0, 0xff));
    p.fillRect(QRectF(0, 0, BarW - 1, 3), cap);
    p.setPen(QColor(0x00, 0x00, 0x30));
    p.drawLine(QPointF(BarW - 0.5, 0), QPointF(BarW - 0.5, BarH));
    return img;
}

QImage pen()
{
    // A slanted pencil with its tip at the bottom left, outlined in black so
    // it shows on the dark bars and the light handles alike.
    QImage big(PenSize * Oversample, PenSize * Oversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Oversample, Oversample);
        p.translate(1.5, PenSize - 1.5);
        p.rotate(-45);
        const double len = 17.0, w = 4.6;
        QPainterPath body;
        body.addRect(QRectF(4.5, -w / 2, len - 7.5, w));
        QPainterPath tip;
        tip.moveTo(0, 0);
        tip.lineTo(4.5, -w / 2);
        tip.lineTo(4.5, w / 2);
        tip.closeSubpath();
        QPainterPath cap;
        cap.addRoundedRect(QRectF(len - 3.0, -w / 2, 2.6, w), 0.8, 0.8);
        p.setPen(QPen(Qt::black, 1.1));
        p.setBrush(QColor(0xff, 0xc8, 0x2e));
        p.drawPath(body);
        p.setBrush(QColor(0xf2, 0xd6, 0xa8));
        p.drawPath(tip);
        p.setBrush(QColor(0xe8, 0x5a, 0x6a));
        p.drawPath(cap);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        QPainterPath lead;
        lead.moveTo(0, 0);
        lead.lineTo(1.6, -0.75);
        lead.lineTo(1.6, 0.75);
        lead.closeSubpath();
        p.drawPath(lead);
    }
    return big.scaled(PenSize, PenSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool write(const QDir& dir)
{
    bool ok = bar().save(dir.filePath(QStringLiteral("SeqBar.bmp")), "BMP");
    // Colour on black plus a mask (black opaque, white clear), as the knobs.
    const QImage p = pen().convertToFormat(QImage::Format_ARGB32);
    QImage rgb(p.size(), QImage::Format_RGB32);
    QImage mask(p.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < p.height(); ++y) {
        const auto* px = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(rgb.scanLine(y));
        uchar* m = mask.scanLine(y);
        for (int x = 0; x < p.width(); ++x) {
            const int a = qAlpha(px[x]);
            out[x] = a ? qRgb(qRed(px[x]), qGreen(px[x]), qBlue(px[x])) : qRgb(0, 0, 0);
            m[x] = uchar(255 - a);
        }
    }
    ok &= rgb.save(dir.filePath(QStringLiteral("rs.bmp")), "BMP");
    ok &= mask.save(dir.filePath(QStringLiteral("rsMask.bmp")), "BMP");
    return ok;
}

} // namespace SeqArt
