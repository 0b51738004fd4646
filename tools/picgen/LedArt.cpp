/*
 * Paints one 20 x 11 panel LED at four times its size under a matching painter scale, so every
 * coordinate is written in final pixels. The image is then shrunk smoothly and its alpha channel
 * dropped. The state only chooses the lens colours and whether the lens sinks half a pixel.
 */
#include "LedArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace LedArt {

namespace {
constexpr int W = 20, H = 11, Oversample = 4;

// Blends linearly from a towards b. For example, t = 0.78 towards black keeps 22% of each channel.
// Alpha is not blended, so the result is opaque.
QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}
} // namespace

QImage led(QColor hue, State state)
{
    QImage big(W * Oversample, H * Oversample, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Oversample, Oversample);
        // recessed bezel: shaded at the top left, catching light at the bottom right
        QLinearGradient bezel(0, 0, 0, H);
        bezel.setColorAt(0.0, QColor(0x0b, 0x0c, 0x0e));
        bezel.setColorAt(1.0, QColor(0x3c, 0x40, 0x46));
        p.fillRect(QRectF(0, 0, W, H), bezel);
        // The inset of 0.8 leaves the gradient visible only as a thin frame round a near-black
        // well.
        p.fillRect(QRectF(0.8, 0.8, W - 1.6, H - 1.6), QColor(0x08, 0x08, 0x09));

        const QRectF lens(2.0, 2.0, W - 4.0, H - 4.0);
        // A pressed LED shifts both its lens body and its reflection half a pixel down.
        const double dy = state == State::Pressed ? 0.5 : 0.0;
        const QColor dark = mix(hue, QColor(0, 0, 0), 0.78);
        QColor core = hue, rim = mix(hue, QColor(0, 0, 0), 0.35);
        if (state == State::Off) {
            core = mix(hue, QColor(0, 0, 0), 0.68);
            rim = dark;
        } else if (state == State::Pressed) {
            core = mix(hue, QColor(0, 0, 0), 0.25);
            rim = mix(hue, QColor(0, 0, 0), 0.55);
        }
        QRadialGradient body(lens.center() + QPointF(0, dy), lens.width() * 0.62);
        // Only a lit LED gets a hot centre, 45% of the way to white. The other states start flat
        // at the core colour.
        body.setColorAt(0.0, state == State::On ? mix(hue, QColor(255, 255, 255), 0.45) : core);
        body.setColorAt(0.45, core);
        body.setColorAt(1.0, rim);
        p.setPen(QPen(QColor(0, 0, 0, 200), 0.5));
        p.setBrush(body);
        p.drawRoundedRect(lens.translated(0, dy), 1.6, 1.6);
        // glass: a soft reflection over the upper half
        QLinearGradient glass(0, lens.top(), 0, lens.center().y());
        glass.setColorAt(0.0, QColor(255, 255, 255, state == State::On ? 150 : 70));
        glass.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glass);
        p.drawRoundedRect(QRectF(lens.left() + 1.2, lens.top() + 0.5 + dy, lens.width() - 2.4, lens.height() * 0.45), 1.0,
                          1.0);
    }
    return big.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

} // namespace LedArt
