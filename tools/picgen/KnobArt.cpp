/*
 * Renders a single knob frame as a transparent image. frame() paints at Oversample times the final
 * size, layering the base plate, then the value groove with its lit arc, then the body with its
 * shadow, knurls, cap and pointer, and finally shrinks the result with smooth filtering. Geometry
 * fields are in final pixels, and each helper multiplies them by Oversample itself. Angles follow
 * Qt's convention, so a value of deg degrees puts the pointer at StartDeg - deg, and it turns
 * clockwise as the value grows.
 */
#include "KnobArt.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace KnobArt {

namespace {

// Pen widths and offsets below are written as final pixels times Oversample because everything is
// drawn at four times the output size.
constexpr int Oversample = 4;
constexpr double StartDeg = 235.0; // Qt angle (counter-clockwise from three o'clock) of the minimum
// The maximum therefore sits at StartDeg - SweepDeg = -55, which is 305 degrees, at the lower
// right.
constexpr double SweepDeg = 290.0;

// The y term is subtracted because screen y grows downwards while Qt angles turn
// counter-clockwise.
QPointF polar(QPointF c, double r, double qtDeg)
{
    const double a = qDegreesToRadians(qtDeg);
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

// Builds a closed band between two circles. The path runs along the outer arc, arcTo's implicit
// line drops to the inner arc, that arc is traced back the opposite way, and closeSubpath joins
// the ends. A negative spanDeg makes the band run clockwise.
QPainterPath ring(QPointF c, double rOut, double rIn, double startDeg, double spanDeg)
{
    QPainterPath p;
    const QRectF outer(c.x() - rOut, c.y() - rOut, 2 * rOut, 2 * rOut);
    const QRectF inner(c.x() - rIn, c.y() - rIn, 2 * rIn, 2 * rIn);
    p.arcMoveTo(outer, startDeg);
    p.arcTo(outer, startDeg, spanDeg);
    p.arcTo(inner, startDeg + spanDeg, -spanDeg);
    p.closeSubpath();
    return p;
}

void drawPlate(QPainter& p, QPointF c, double r)
{
    // The gradient centre is lifted by 0.35 r and its radius reaches 1.3 r, so the top of the
    // plate is lightest.
    QRadialGradient g(c.x(), c.y() - r * 0.35, r * 1.3);
    g.setColorAt(0.0, QColor(0x3a, 0x3f, 0x46));
    g.setColorAt(1.0, QColor(0x15, 0x17, 0x1a));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // a fine bevel: lit from above, shaded below
    QLinearGradient rim(c.x(), c.y() - r, c.x(), c.y() + r);
    rim.setColorAt(0.0, QColor(255, 255, 255, 70));
    rim.setColorAt(0.5, QColor(255, 255, 255, 0));
    rim.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.setPen(QPen(QBrush(rim), r * 0.06));
    p.setBrush(Qt::NoBrush);
    // The radius is shrunk by half the 0.06 r pen width, so the stroke's outer edge lies on the
    // plate's edge instead of spilling past it.
    p.drawEllipse(c, r - r * 0.03, r - r * 0.03);
}

void drawScale(QPainter& p, const Geometry& g, QPointF c, double deg)
{
    const double rOut = g.grooveOut * Oversample, rIn = g.grooveIn * Oversample;
    // the groove over the whole sweep
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0a, 0x0b, 0x0d));
    p.drawPath(ring(c, rOut, rIn, StartDeg, -SweepDeg));
    // the lit part, from the minimum to the value
    if (deg > 0.3) {
        const double span = qMin(deg, SweepDeg + 0.5);
        // The gradient is anchored at the minimum's angle, so its colours stay tied to the scale
        // and do not shift with the value.
        QConicalGradient amber(c, StartDeg);
        amber.setColorAt(0.0, QColor(0xff, 0xc0, 0x4a));
        amber.setColorAt(SweepDeg / 360.0, QColor(0xff, 0x7a, 0x1c));
        amber.setColorAt(1.0, QColor(0xff, 0xc0, 0x4a));
        p.setBrush(amber);
        // The lit band is narrower than the groove by 18% on each side. For large(), (22.6 - 19.8)
        // * 4 = 11.2 oversampled pixels give an inset of about 2.0.
        const double inset = (rOut - rIn) * 0.18;
        p.drawPath(ring(c, rOut - inset, rIn + inset, StartDeg, -span));
    }
    // end marks of the sweep
    p.setPen(QPen(QColor(0xc8, 0xcc, 0xd2), 0.9 * Oversample, Qt::SolidLine, Qt::RoundCap));
    for (double a : {StartDeg, StartDeg - SweepDeg})
        p.drawLine(polar(c, rIn - 0.2 * Oversample, a), polar(c, g.plate * Oversample - 1.2 * Oversample, a));
}

void drawBody(QPainter& p, const Geometry& g, QPointF c, double deg)
{
    const double skirt = g.skirt * Oversample, cap = g.cap * Oversample;
    // A value of 0 points at 235, the minimum; a value of 290 points at -55, the maximum.
    const double pointerDeg = StartDeg - deg;
    p.setPen(Qt::NoPen);
    // drop shadow on the plate
    QRadialGradient sh(c + QPointF(0, 1.6 * Oversample), skirt * 1.12);
    sh.setColorAt(0.80, QColor(0, 0, 0, 150));
    sh.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(sh);
    p.drawEllipse(c + QPointF(0, 1.6 * Oversample), skirt * 1.12, skirt * 1.12);
    // knurled skirt, light from above
    QLinearGradient sk(c.x(), c.y() - skirt, c.x(), c.y() + skirt);
    sk.setColorAt(0.0, QColor(0x5a, 0x60, 0x68));
    sk.setColorAt(0.55, QColor(0x26, 0x29, 0x2e));
    sk.setColorAt(1.0, QColor(0x12, 0x13, 0x15));
    p.setBrush(sk);
    p.drawEllipse(c, skirt, skirt);
    // ridges turn with the knob
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.55 * Oversample));
    for (int i = 0; i < g.knurls; ++i) {
        // Ridges are spread evenly and offset half a step from the pointer. With 30 knurls the
        // step is 12 degrees, so the ridges sit at 6, 18, 30 and so on degrees from the pointer.
        const double a = pointerDeg + 360.0 * i / g.knurls + 180.0 / g.knurls;
        p.drawLine(polar(c, cap + 0.8 * Oversample, a), polar(c, skirt - 0.4 * Oversample, a));
    }
    p.setPen(QPen(QColor(255, 255, 255, 28), 0.45 * Oversample));
    for (int i = 0; i < g.knurls; ++i) {
        // Each highlight line trails its dark ridge by 35% of a step, which is 4.2 degrees for 30
        // knurls.
        const double a = pointerDeg + 360.0 * i / g.knurls + 180.0 / g.knurls + 360.0 / g.knurls * 0.35;
        p.drawLine(polar(c, cap + 0.8 * Oversample, a), polar(c, skirt - 0.6 * Oversample, a));
    }
    // outline of the skirt
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 160), 0.6 * Oversample));
    p.drawEllipse(c, skirt, skirt);
    // machined cap: brushed metal with a fixed light, so the sheen never turns
    QConicalGradient metal(c, 90);
    metal.setColorAt(0.00, QColor(0xd9, 0xdd, 0xe2));
    metal.setColorAt(0.13, QColor(0x8d, 0x93, 0x9b));
    metal.setColorAt(0.30, QColor(0xb9, 0xbe, 0xc5));
    metal.setColorAt(0.50, QColor(0x6b, 0x71, 0x79));
    metal.setColorAt(0.70, QColor(0xb0, 0xb5, 0xbc));
    metal.setColorAt(0.87, QColor(0x80, 0x86, 0x8e));
    metal.setColorAt(1.00, QColor(0xd9, 0xdd, 0xe2));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawEllipse(c, cap, cap);
    QRadialGradient dish(c.x(), c.y() - cap * 0.5, cap * 1.5);
    dish.setColorAt(0.0, QColor(255, 255, 255, 60));
    dish.setColorAt(0.6, QColor(255, 255, 255, 0));
    dish.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.setBrush(dish);
    p.drawEllipse(c, cap, cap);
    QLinearGradient edge(c.x(), c.y() - cap, c.x(), c.y() + cap);
    edge.setColorAt(0.0, QColor(255, 255, 255, 150));
    edge.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(edge), 0.7 * Oversample));
    p.drawEllipse(c, cap, cap);
    // pointer: a white line from near the centre across the skirt, with its shadow
    const QPointF from = polar(c, cap * 0.30, pointerDeg), to = polar(c, skirt - 1.0 * Oversample, pointerDeg);
    // The pointer width has a floor of 1.7 final pixels. large() gives 16.2 * 0.13 = 2.1, while
    // small() gives 13.0 * 0.13 = 1.69, which is raised to 1.7.
    const double w = qMax(1.7, g.skirt * 0.13) * Oversample;
    // The shadow is drawn first, 0.9 pixels wider and 0.6 pixels lower, so the white line covers
    // all but its lower fringe.
    p.setPen(QPen(QColor(0, 0, 0, 120), w + 0.9 * Oversample, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(0, 0.6 * Oversample), to + QPointF(0, 0.6 * Oversample));
    p.setPen(QPen(QColor(0xfb, 0xfb, 0xf8), w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

} // namespace

Geometry large()
{
    // Radii shrink from plate to groove to skirt to cap, so each layer sits inside the one painted
    // before it.
    return {50, 50, 25.0, 24.5, 24.0, 22.6, 19.8, 16.2, 10.6, 30};
}

Geometry small()
{
    return {50, 44, 25.0, 21.5, 20.0, 18.8, 16.4, 13.0, 8.4, 24};
}

QImage frame(const Geometry& g, double deg)
{
    // A 50 x 50 geometry paints into a 200 x 200 buffer that starts fully transparent, so only the
    // plate's disc ends up opaque.
    QImage big(g.width * Oversample, g.height * Oversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The painter is scoped so it finishes before the buffer is scaled.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(g.cx * Oversample, g.cy * Oversample);
        drawPlate(p, c, g.plate * Oversample);
        drawScale(p, g, c, deg);
        drawBody(p, g, c, deg);
    }
    return big.scaled(g.width, g.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace KnobArt
