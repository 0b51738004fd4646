/*
 * Draws the main window's picture controls and the library's arrow icon as small BMP files. Each
 * picture is painted at four times its size with antialiasing, scaled down smoothly, then
 * flattened to opaque RGB. Pictures the program loads with white as the clear colour have their
 * nearly transparent pixels turned white. The large LED is painted straight onto the window colour
 * instead. write saves each picture and returns false if any save fails, while still attempting
 * the rest.
 */
#include "ControlArt.h"

#include "LedArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace ControlArt {

namespace {
// Pictures are painted at this multiple of their final size and scaled down, so the 54 x 18 button
// is painted on a 216 x 72 canvas.
constexpr int Oversample = 4;
// What lies behind the buttons in the window, so the soft edge blends into it.
const QColor Backdrop(0x00, 0x29, 0x3e);

// Blends each channel linearly: t=0 gives a, t=1 gives b, and 0.5 gives the midpoint. Alpha is not
// carried, so the result is opaque.
QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Flattens an antialiased drawing for a picture that is loaded with white as
// its transparent colour: nearly clear pixels become white, the rest are laid
// over the window's colour.
QImage flattenWhiteClear(const QImage& art)
{
    QImage out(art.size(), QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const QColor c = art.pixelColor(x, y);
            // Pixels under 90 of 255 alpha become the clear white. The rest are blended over
            // Backdrop by their alpha, so an edge pixel at half alpha lands halfway between the
            // art's colour and the window colour.
            if (c.alpha() < 90) {
                out.setPixelColor(x, y, Qt::white);
                continue;
            }
            QColor o = mix(Backdrop, QColor(c.red(), c.green(), c.blue()), c.alphaF());
            // A drawn pixel that came out pure white would be masked away as clear, so it is moved
            // one step off white.
            if (o == QColor(Qt::white))
                o = QColor(254, 254, 254);
            out.setPixelColor(x, y, o);
        }
    return out;
}

QImage button(bool pressed)
{
    constexpr int W = 54, H = 18;
    QImage big(W * Oversample, H * Oversample, QImage::Format_ARGB32_Premultiplied);
    // The canvas starts transparent so flattenWhiteClear can tell the outside of the rounded
    // outline by its alpha.
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Oversample, Oversample);
        const QRectF outer(0.5, 0.5, W - 1.0, H - 1.0);
        // dark bezel
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x06, 0x07, 0x09));
        p.drawRoundedRect(outer, 4.0, 4.0);
        // cap: brushed grey, lit from above; pressed sinks and darkens
        const QRectF cap = outer.adjusted(1.3, pressed ? 1.9 : 1.1, -1.3, pressed ? -0.9 : -1.7);
        QLinearGradient body(0, cap.top(), 0, cap.bottom());
        if (pressed) {
            body.setColorAt(0.0, QColor(0x2a, 0x2e, 0x33));
            body.setColorAt(1.0, QColor(0x4a, 0x50, 0x57));
        } else {
            body.setColorAt(0.0, QColor(0x9a, 0xa2, 0xab));
            // The close stops at 0.48 and 0.52 make a sharp break across the middle, between the
            // lit upper half and the shaded lower half.
            body.setColorAt(0.48, QColor(0x6a, 0x72, 0x7b));
            body.setColorAt(0.52, QColor(0x5c, 0x63, 0x6b));
            body.setColorAt(1.0, QColor(0x3b, 0x41, 0x48));
        }
        p.setBrush(body);
        p.drawRoundedRect(cap, 3.0, 3.0);
        // top highlight line, gone when pressed
        if (!pressed) {
            p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
            p.drawLine(QPointF(cap.left() + 3, cap.top() + 0.6), QPointF(cap.right() - 3, cap.top() + 0.6));
        }
        // a small blue pilot in the middle shows where to press
        const QPointF c = cap.center();
        QRadialGradient pilot(c, 2.4);
        pilot.setColorAt(0.0, pressed ? QColor(0xb8, 0xe6, 0xff) : QColor(0x6c, 0xb4, 0xf0));
        pilot.setColorAt(1.0, pressed ? QColor(0x2c, 0x7c, 0xd0) : QColor(0x1c, 0x3c, 0x60));
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.4));
        p.setBrush(pilot);
        p.drawRoundedRect(QRectF(c.x() - 7, c.y() - 1.4, 14, 2.8), 1.2, 1.2);
    }
    // After scaling to 54 x 18, the area outside the rounded corners has low alpha and becomes
    // white, which the program masks.
    return flattenWhiteClear(big.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

enum class Lit { Off, On, Pressed };

QImage largeLed(Lit state)
{
    constexpr int W = 22, H = 21;
    const QColor hue(0xff, 0x2a, 0x1e);
    QImage big(W * Oversample, H * Oversample, QImage::Format_ARGB32_Premultiplied);
    // The LED is filled with Backdrop instead of transparency and ends as plain RGB32, so its
    // corners show the window colour rather than white.
    big.fill(Backdrop);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Oversample, Oversample);
        const QPointF c(W / 2.0, H / 2.0);
        // chrome ring: bright at the bottom right, shaded at the top left
        QLinearGradient ring(0, 0, W, H);
        ring.setColorAt(0.0, QColor(0x20, 0x24, 0x29));
        ring.setColorAt(1.0, QColor(0xb4, 0xbc, 0xc4));
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(c, 10.3, 10.0);
        p.setBrush(QColor(0x05, 0x05, 0x06));
        p.drawEllipse(c, 8.4, 8.1);
        // lens
        const double dy = state == Lit::Pressed ? 0.6 : 0.0;
        // When on, the core keeps the full hue, the rim is darkened 45% toward black, and the
        // centre is lightened 55% toward white. When off, the core is darkened 70% and the rim
        // 85%. When pressed, they are darkened 30% and 60%, with no white centre.
        QColor core = hue, rim = mix(hue, Qt::black, 0.45);
        if (state == Lit::Off) {
            core = mix(hue, Qt::black, 0.7);
            rim = mix(hue, Qt::black, 0.85);
        } else if (state == Lit::Pressed) {
            core = mix(hue, Qt::black, 0.3);
            rim = mix(hue, Qt::black, 0.6);
        }
        QRadialGradient lens(c + QPointF(0, dy), 7.4);
        lens.setColorAt(0.0, state == Lit::On ? mix(hue, Qt::white, 0.55) : core);
        lens.setColorAt(0.5, core);
        lens.setColorAt(1.0, rim);
        p.setBrush(lens);
        p.drawEllipse(c + QPointF(0, dy), 7.2, 7.0);
        // reflection
        QLinearGradient glass(0, c.y() - 6.5, 0, c.y());
        // The reflection is brighter while the LED is on (alpha 170 against 80).
        glass.setColorAt(0.0, QColor(255, 255, 255, state == Lit::On ? 170 : 80));
        glass.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(glass);
        p.drawEllipse(QRectF(c.x() - 4.6, c.y() - 6.3 + dy, 9.2, 5.6));
    }
    return big.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// The library's move button icon: a red arrow pointing left at the category
// column, 16 x 10, white where clear (the program masks white away). Its soft
// edge is laid over a button face grey.
QImage arrowRedLeft()
{
    constexpr int W = 16, H = 10;
    QImage big(W * Oversample, H * Oversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Oversample, Oversample);
        QPainterPath arrow;
        arrow.moveTo(0.8, 5.0);
        arrow.lineTo(6.6, 0.6);
        arrow.lineTo(6.6, 3.2);
        arrow.lineTo(15.2, 3.2);
        arrow.lineTo(15.2, 6.8);
        arrow.lineTo(6.6, 6.8);
        arrow.lineTo(6.6, 9.4);
        arrow.closeSubpath();
        QLinearGradient body(0, 0, 0, H);
        body.setColorAt(0.0, QColor(0xff, 0x6a, 0x5a));
        body.setColorAt(0.5, QColor(0xd8, 0x1e, 0x14));
        body.setColorAt(1.0, QColor(0x8e, 0x0c, 0x08));
        p.setPen(QPen(QColor(0x5a, 0x06, 0x04), 0.7));
        p.setBrush(body);
        p.drawPath(arrow);
    }
    // Flattened with its own threshold: alpha under 60 becomes white, and the rest is blended over
    // the button face grey by alpha.
    const QImage art = big.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QColor face(0xe4, 0xe4, 0xe4);
    QImage out(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QColor c = art.pixelColor(x, y);
            out.setPixelColor(x, y, c.alpha() < 60 ? QColor(Qt::white)
                                                    : mix(face, QColor(c.red(), c.green(), c.blue()), c.alphaF()));
        }
    return out;
}

bool save(const QImage& img, const QDir& dir, const QString& name)
{
    // On a failed write, prints the path to stderr and returns false instead of stopping.
    if (img.save(dir.filePath(name), "BMP"))
        return true;
    std::fprintf(stderr, "vxpicgen: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

} // namespace

bool write(const QDir& dir)
{
    // Because &= evaluates its right side each time, every picture is saved even after an earlier
    // failure.
    bool ok = save(button(false), dir, QStringLiteral("bbbut.bmp"));
    ok &= save(button(true), dir, QStringLiteral("bbbutdn.bmp"));
    ok &= save(largeLed(Lit::Off), dir, QStringLiteral("IRedLg0.bmp"));
    ok &= save(largeLed(Lit::On), dir, QStringLiteral("IRedLg1.bmp"));
    ok &= save(largeLed(Lit::Pressed), dir, QStringLiteral("IRedLg2.bmp"));
    ok &= save(LedArt::led(QColor(0x9c, 0xff, 0x2e), LedArt::State::Pressed), dir, QStringLiteral("IledGx2.bmp"));
    ok &= save(arrowRedLeft(), dir, QStringLiteral("ArrowRedLeft.bmp"));
    return ok;
}

} // namespace ControlArt
