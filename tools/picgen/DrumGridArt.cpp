// The lane picture, the step LEDs and the slider thumbs of the drum beat window.
#include "DrumArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>

namespace DrumArt {

namespace {

// Pictures are painted at four times their final size and scaled down smoothly.
constexpr int Oversample = 4;

// Blends each channel linearly from a (t=0) to b (t=1). Alpha is dropped.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Steps are 20 pixels apart, with an extra 4 pixels after each group of eight. Step 7 starts at
// 140, step 8 at 164, and step 31 at 632.
int cellLeft(int i)
{
    return 20 * i + 4 * (i / 8);
}

// Turns pure white (the clear colour) into a near white.
QImage noClearWhite(QImage img)
{
    // Converting to RGB32 gives one 32-bit QRgb per pixel in each scanline. Any pixel whose colour
    // is ffffff is rewritten to fefefe with full alpha.
    img = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((px[x] & 0xFFFFFF) == 0xFFFFFF)
                px[x] = 0xFFFEFEFE;
    }
    return img;
}

bool save(const QImage& img, const QDir& dir, const QString& name)
{
    if (img.save(dir.filePath(name), "BMP"))
        return true;
    std::fprintf(stderr, "vxpicgen: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

} // namespace

QImage lane()
{
    constexpr int W = 653, H = 37;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(QColor(0x0d, 0x10, 0x13));
    QPainter p(&img);
    // Recessed floor, a little lighter towards the bottom.
    QLinearGradient floor(0, 0, 0, H);
    floor.setColorAt(0.0, QColor(0x0a, 0x0c, 0x0f));
    floor.setColorAt(1.0, QColor(0x1b, 0x20, 0x26));
    p.fillRect(QRect(1, 1, W - 2, H - 2), floor);
    for (int i = 0; i < 32; ++i) {
        // Each cell starts one pixel right of its slot and is 19 wide. Step 31 therefore spans
        // 633..651, inside the 653-pixel width, and one floor column shows between neighbouring
        // cells.
        const int x = cellLeft(i) + 1;
        // Every quarter note (four steps) a slightly lighter cell.
        const bool beat = i % 4 == 0;
        p.fillRect(QRect(x, 1, 19, H - 2), beat ? QColor(0x21, 0x28, 0x30) : QColor(0x17, 0x1c, 0x22));
        for (int row = 0; row < 3; ++row) {
            // The unlit pads where the LEDs of the three levels stand.
            const QRect pad(x + 1, 2 + 12 * row, 16, 9);
            p.fillRect(pad, QColor(0x07, 0x08, 0x0a));
            p.fillRect(pad.adjusted(1, 1, -1, -1), QColor(0x2a, 0x30, 0x37));
            p.fillRect(pad.adjusted(1, 1, -1, -pad.height() + 2), QColor(0x36, 0x3d, 0x45));
        }
    }
    // The group gaps: a bright rule in the middle of each.
    for (int g = 1; g < 4; ++g) {
        // The rule is placed at cellLeft(8g)-2. For g=1 it is at x 162-163, inside the gap between
        // step 7's cell, which ends at 159, and step 8's cell, which starts at 165.
        const int x = cellLeft(8 * g) - 2;
        p.fillRect(QRect(x, 1, 2, H - 2), QColor(0x5d, 0x68, 0x74));
    }
    // Rim: shaded at the top, catching light at the bottom.
    p.fillRect(QRect(0, 0, W, 1), QColor(0x03, 0x04, 0x05));
    p.fillRect(QRect(0, H - 1, W, 1), QColor(0x5a, 0x61, 0x69));
    p.fillRect(QRect(0, 0, 1, H), QColor(0x05, 0x06, 0x07));
    p.fillRect(QRect(W - 1, 0, 1, H), QColor(0x45, 0x4b, 0x52));
    // The painter is ended before setPixel writes to the image. The four corner pixels are set to
    // pure white afterwards, so the program's white mask clears them.
    p.end();
    // Rounded corners: their outer pixels are clear.
    for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}})
        img.setPixel(x, y, 0xFFFFFFFF);
    return img;
}

QImage stepLed(const QColor& hue, int height)
{
    constexpr int W = 16;
    const int H = height;
    QImage big(W * Oversample, H * Oversample, QImage::Format_ARGB32_Premultiplied);
    // The background is the unlit pad's border colour, so the LED's edge blends into the pad it
    // covers.
    big.fill(QColor(0x07, 0x08, 0x0a));
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Oversample, Oversample);
        const QRectF lens(1.0, 1.0, W - 2.0, H - 2.0);
        // The glow reaches 0.65 of the lens width from its centre, so the lens ends dimmed but not
        // at the final stop.
        QRadialGradient glow(lens.center(), lens.width() * 0.65);
        glow.setColorAt(0.0, mix(hue, Qt::white, 0.55));
        glow.setColorAt(0.5, hue);
        glow.setColorAt(1.0, mix(hue, Qt::black, 0.35));
        p.setPen(QPen(mix(hue, Qt::black, 0.6), 0.6));
        p.setBrush(glow);
        p.drawRoundedRect(lens, 1.5, 1.5);
        QLinearGradient glass(0, lens.top(), 0, lens.center().y());
        glass.setColorAt(0.0, QColor(255, 255, 255, 150));
        glass.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glass);
        p.drawRoundedRect(QRectF(lens.left() + 1.5, lens.top() + 0.4, lens.width() - 3.0, lens.height() * 0.45), 1.0,
                          1.0);
    }
    // The height is 9 or 10, as passed by write. noClearWhite keeps the bright glare from becoming
    // the clear colour.
    return noClearWhite(big.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage thumb(bool pressed)
{
    constexpr int W = 15, H = 8;
    QImage big(W * Oversample, H * Oversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(QColor(0x1b, 0x1f, 0x24));
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Oversample, Oversample);
        const QRectF cap(0.4, 0.4, W - 0.8, H - 0.8);
        QLinearGradient body(0, 0, 0, H);
        body.setColorAt(0.0, pressed ? QColor(0xc8, 0xcd, 0xd3) : QColor(0xf0, 0xf2, 0xf4));
        body.setColorAt(0.5, pressed ? QColor(0x8e, 0x95, 0x9d) : QColor(0xb7, 0xbd, 0xc4));
        body.setColorAt(1.0, QColor(0x55, 0x5b, 0x63));
        p.setPen(QPen(QColor(0x10, 0x12, 0x14), 0.7));
        p.setBrush(body);
        p.drawRoundedRect(cap, 1.4, 1.4);
        // The index line across the middle: lit while the thumb is held.
        p.setPen(QPen(pressed ? QColor(0xff, 0x8a, 0x1c) : QColor(0x20, 0x23, 0x27), 1.2));
        p.drawLine(QPointF(2.0, H / 2.0), QPointF(W - 2.0, H / 2.0));
    }
    return noClearWhite(big.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Each save runs even after a failure, because &= evaluates its right side. The result is false if
// any file failed.
bool write(const QDir& dir)
{
    bool ok = save(surface(), dir, QStringLiteral("parSurface.bmp"));
    ok &= save(silverBack(), dir, QStringLiteral("silverBack.bmp"));
    ok &= save(lane(), dir, QStringLiteral("grid.bmp"));
    // The red and yellow LEDs are 9 pixels high and the green and blue ones 10.
    ok &= save(stepLed(QColor(0xff, 0x36, 0x24), 9), dir, QStringLiteral("VLedsm.bmp"));
    ok &= save(stepLed(QColor(0xff, 0xc8, 0x1e), 9), dir, QStringLiteral("VLedsmY.bmp"));
    ok &= save(stepLed(QColor(0x36, 0xf0, 0x52), 10), dir, QStringLiteral("VLedsmG.bmp"));
    ok &= save(stepLed(QColor(0x3c, 0x9c, 0xff), 10), dir, QStringLiteral("VLedsmB.bmp"));
    ok &= save(thumb(false), dir, QStringLiteral("Sqthumb0.bmp"));
    ok &= save(thumb(true), dir, QStringLiteral("Sqthumb1.bmp"));
    return ok;
}

} // namespace DrumArt
