/*
 * Builds the splash screen and two logos with QPainter and saves them. splash() layers the card,
 * header, title, one large knob and a strip of small knobs onto a 760 x 420 transparent image,
 * reusing KnobArt frames. write() stores the splash as an opaque picture plus a grey mask taken
 * from its alpha, the main logo as a PNG with its transparency, and the maker logo flattened onto
 * light grey. Each save reports its own failure, and write() carries on, returning false if any
 * file failed.
 */
#include "SplashArt.h"

#include "KnobArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace SplashArt {

namespace {

constexpr int W = 760;
constexpr int H = 420;
const QColor Accent(0x3a, 0xb4, 0xf2);
const QColor MainBlue(0x00, 0x52, 0x79);

// A spacing of 0 leaves the default letter spacing. Any other value sets an absolute gap in
// pixels.
QFont font(int px, int weight = QFont::Bold, double spacing = 0)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(px);
    f.setWeight(QFont::Weight(weight));
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

// Scales every length of a knob geometry by k. Width and height are rounded to whole pixels, and
// the knurl count is kept. With k = 2.6, large() becomes a 130 x 130 frame with a plate radius of
// 62.4.
KnobArt::Geometry scaled(KnobArt::Geometry g, double k)
{
    g.width = int(std::lround(g.width * k));
    g.height = int(std::lround(g.height * k));
    g.cx *= k;
    g.cy *= k;
    g.plate *= k;
    g.grooveOut *= k;
    g.grooveIn *= k;
    g.skirt *= k;
    g.cap *= k;
    return g;
}

// A silver wordmark with a faint reflection line across its middle.
void wordmark(QPainter& p, const QString& text, QPointF at, const QFont& f)
{
    QPainterPath path;
    path.addText(at, f, text);
    // The gradient spans the text's bounding box, so the sharp step between 0.48 and 0.52 falls as
    // a line across the middle of the letters.
    const QRectF r = path.boundingRect();
    QLinearGradient silver(r.topLeft(), r.bottomLeft());
    silver.setColorAt(0.0, QColor(0xfa, 0xfc, 0xff));
    silver.setColorAt(0.48, QColor(0xc9, 0xd2, 0xdb));
    silver.setColorAt(0.52, QColor(0x8e, 0x9a, 0xa6));
    silver.setColorAt(1.0, QColor(0xd8, 0xe0, 0xe8));
    // A dark copy 2 pixels lower is filled first and the silver is drawn over it, leaving a shadow
    // below each glyph.
    p.save();
    p.translate(0, 2);
    p.fillPath(path, QColor(0, 0, 0, 150));
    p.restore();
    p.fillPath(path, silver);
}

// The card: brushed dark metal with a bevelled rim.
void card(QPainter& p)
{
    // The half-pixel offset puts the 1-pixel rim lines on pixel centres, which keeps them crisp.
    const QRectF outer(0.5, 0.5, W - 1, H - 1);
    QPainterPath shape;
    shape.addRoundedRect(outer, 18, 18);
    QLinearGradient body(0, 0, 0, H);
    body.setColorAt(0.0, QColor(0x24, 0x31, 0x3d));
    body.setColorAt(0.55, QColor(0x14, 0x1c, 0x24));
    body.setColorAt(1.0, QColor(0x0a, 0x0e, 0x13));
    p.fillPath(shape, body);

    p.save();
    // Clipping keeps the brushing, glow and strip inside the rounded corners. restore() lifts the
    // clip before the rim is drawn.
    p.setClipPath(shape);
    // fine horizontal brushing
    for (int y = 0; y < H; y += 2)
        p.fillRect(QRectF(0, y, W, 1), QColor(255, 255, 255, (y * 7919 % 5) + 2));
    // a cool glow behind the wordmark
    QRadialGradient glow(QPointF(250, 175), 330);
    glow.setColorAt(0.0, QColor(Accent.red(), Accent.green(), Accent.blue(), 60));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, W, H), glow);
    // the lower strip, a front panel
    QLinearGradient strip(0, 318, 0, H);
    strip.setColorAt(0.0, QColor(0x2b, 0x33, 0x3b));
    strip.setColorAt(1.0, QColor(0x16, 0x1b, 0x20));
    p.fillRect(QRectF(0, 318, W, H - 318), strip);
    // A dark line over a light one makes the strip's top edge read as a step.
    p.fillRect(QRectF(0, 318, W, 1), QColor(0, 0, 0, 200));
    p.fillRect(QRectF(0, 319, W, 1), QColor(255, 255, 255, 40));
    p.restore();

    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 17, 17);
    p.setPen(QPen(QColor(0, 0, 0, 220), 1));
    p.drawRoundedRect(outer, 18, 18);
}

void header(QPainter& p)
{
    p.setFont(font(11, QFont::Bold, 4));
    p.setPen(QColor(0xa8, 0xb6, 0xc4));
    p.drawText(QPointF(32, 44), QStringLiteral("GLIMMEROCK"));
    QLinearGradient line(32, 0, 330, 0);
    line.setColorAt(0.0, Accent);
    line.setColorAt(1.0, QColor(Accent.red(), Accent.green(), Accent.blue(), 0));
    p.fillRect(QRectF(32, 54, 300, 2), line);
}

void title(QPainter& p)
{
    wordmark(p, QStringLiteral("VEXORATARQ"), QPointF(28, 196), font(58, QFont::Black, 1));
    p.setFont(font(17, QFont::Bold, 2));
    p.setPen(Accent);
    p.drawText(QPointF(32, 224), QStringLiteral("III SE"));
    p.setFont(font(13, QFont::Normal, 3));
    p.setPen(QColor(0xc4, 0xcd, 0xd6));
    p.drawText(QPointF(112, 223), QStringLiteral("EDITOR  /  LIBRARIAN"));
}

// One big knob at the right, lit from the upper left like every knob.
void heroKnob(QPainter& p)
{
    const KnobArt::Geometry g = scaled(KnobArt::large(), 2.6);
    const QPointF c(646, 216);
    QRadialGradient halo(c, 120);
    halo.setColorAt(0.0, QColor(Accent.red(), Accent.green(), Accent.blue(), 70));
    halo.setColorAt(0.6, QColor(Accent.red(), Accent.green(), Accent.blue(), 18));
    halo.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(c.x() - 130, c.y() - 130, 260, 260), halo);
    // the scale: tick marks round the sweep
    p.save();
    p.translate(c);
    // Eleven ticks 29 degrees apart span the sweep. Screen y grows downwards, so -235 degrees lies
    // at the lower left, -90 at the top and 55 at the lower right. Ticks 0, 5 and 10 are longer
    // and thicker.
    for (int i = 0; i <= 10; ++i) {
        const double a = (-235.0 + i * 29.0) * M_PI / 180.0; // 290-degree sweep from seven o'clock
        const double r0 = g.plate + 8, r1 = g.plate + (i % 5 == 0 ? 18 : 14);
        // Ticks up to 7 are lit because 7 * 29 = 203 degrees, the value the knob frame below is
        // drawn at.
        p.setPen(QPen(i <= 7 ? Accent : QColor(0x5a, 0x66, 0x72), i % 5 == 0 ? 2.2 : 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setRenderHint(QPainter::Antialiasing);
        p.drawLine(QPointF(r0 * std::cos(a), r0 * std::sin(a)), QPointF(r1 * std::cos(a), r1 * std::sin(a)));
    }
    p.restore();
    const QImage knob = KnobArt::frame(g, 203.0);
    // Offsetting by the frame's own centre, (65, 63.7) after scaling, lands the knob's centre on
    // the tick ring's centre.
    p.drawImage(QPointF(c.x() - g.cx, c.y() - g.cy), knob);
}

// The front-panel strip: small knobs with their captions.
void panelStrip(QPainter& p)
{
    const KnobArt::Geometry g = KnobArt::small();
    const char* caps[] = {"DRIVE", "BASS", "MID", "TREBLE", "FX MIX", "DELAY", "REVERB"};
    const double turns[] = {210, 120, 150, 175, 95, 130, 160};
    // Both caps and turns must hold seven entries to match the loop bound. The knobs are 80 pixels
    // apart from x = 34, so the last one starts at 514.
    for (int i = 0; i < 7; ++i) {
        const double x = 34 + i * 80;
        p.drawImage(QPointF(x, 330), KnobArt::frame(g, turns[i]));
        p.setFont(font(9, QFont::Bold, 1.2));
        p.setPen(QColor(0xb6, 0xc2, 0xce));
        // The caption box is 30 pixels wider than the frame and centred on it. It starts 4 pixels
        // below the bottom of the 44-pixel-tall knob.
        const QRectF label(x - 15, 378, g.width + 30, 14);
        p.drawText(label, Qt::AlignCenter, QString::fromLatin1(caps[i]));
    }
}

// Turns the alpha channel into a mask: opaque pixels become 0 (black), clear ones become 255
// (white), and partial coverage gives a grey. Scan lines are read as 32-bit QRgb, so the image
// must already be in a 32-bit format such as the ARGB32 that splash() returns.
QImage maskOf(const QImage& art)
{
    QImage mask(art.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < art.height(); ++y) {
        const auto* px = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        uchar* m = mask.scanLine(y);
        for (int x = 0; x < art.width(); ++x)
            m[x] = uchar(255 - qAlpha(px[x]));
    }
    return mask;
}

// Flattens the art onto a solid colour, so partly transparent edges blend into under.
QImage opaque(const QImage& art, QColor under)
{
    QImage out(art.size(), QImage::Format_RGB32);
    out.fill(under);
    QPainter p(&out);
    p.drawImage(0, 0, art);
    return out;
}

bool save(const QImage& img, const QDir& dir, const QString& name, const char* format)
{
    if (img.save(dir.filePath(name), format))
        return true;
    std::fprintf(stderr, "vxpicgen: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

} // namespace

QImage splash()
{
    QImage art(W, H, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The drawing order is the stacking order: the card is the background, the text follows, and
    // the knobs go on top.
    card(p);
    header(p);
    title(p);
    heroKnob(p);
    panelStrip(p);
    p.end();
    return art.convertToFormat(QImage::Format_ARGB32);
}

QImage mainLogo()
{
    // 179 x 113, laid on the main window's blue.
    QImage img(179, 113, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPainterPath plate;
    // The half-pixel origin keeps the 1-pixel outline on pixel centres and leaves a margin inside
    // the 179 x 113 image.
    plate.addRoundedRect(QRectF(3.5, 6.5, 172, 100), 10, 10);
    QLinearGradient body(0, 6, 0, 106);
    body.setColorAt(0.0, QColor(0x0c, 0x6f, 0x9e));
    body.setColorAt(1.0, QColor(0x00, 0x33, 0x4d));
    p.fillPath(plate, body);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawPath(plate);
    p.setFont(font(9, QFont::Bold, 3));
    p.setPen(QColor(0xbf, 0xe4, 0xf6));
    p.drawText(QRectF(3, 16, 173, 14), Qt::AlignCenter, QStringLiteral("GLIMMEROCK"));
    wordmark(p, QStringLiteral("VX"), QPointF(48, 78), font(46, QFont::Black));
    p.setFont(font(13, QFont::Bold, 1));
    p.setPen(QColor(0x9b, 0xe0, 0xff));
    p.drawText(QPointF(114, 62), QStringLiteral("III"));
    p.drawText(QPointF(114, 78), QStringLiteral("SE"));
    p.setFont(font(9, QFont::Bold, 2.5));
    p.setPen(QColor(0xd7, 0xe6, 0xee));
    p.drawText(QRectF(3, 84, 173, 14), Qt::AlignCenter, QStringLiteral("VEXORATARQ"));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage makerLogo()
{
    // 137 x 52 on the library window's plain grey.
    QImage img(137, 52, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // a small mark: three stacked rock facets
    const QPointF c(22, 26);
    QPainterPath gem;
    gem.moveTo(c + QPointF(0, -17));
    gem.lineTo(c + QPointF(15, -6));
    gem.lineTo(c + QPointF(9, 15));
    gem.lineTo(c + QPointF(-9, 15));
    gem.lineTo(c + QPointF(-15, -6));
    gem.closeSubpath();
    QLinearGradient facet(c + QPointF(-15, -17), c + QPointF(15, 15));
    facet.setColorAt(0.0, QColor(0x5c, 0xc8, 0xff));
    facet.setColorAt(1.0, MainBlue);
    p.fillPath(gem, facet);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    p.drawLine(c + QPointF(0, -17), c + QPointF(0, 15));
    p.drawLine(c + QPointF(-15, -6), c + QPointF(15, -6));
    // the name as large as the space beside the mark allows
    const QString name = QStringLiteral("Glimmerock");
    int px = 16;
    // Shrinks the name from 16 pixels until it fits 137 - 44 - 3 = 90 pixels beside the mark. The
    // loop stops at 8 pixels even if the name is still wider.
    while (px > 8 && QFontMetricsF(font(px, QFont::Black)).horizontalAdvance(name) > 137 - 44 - 3)
        --px;
    p.setFont(font(px, QFont::Black));
    p.setPen(QColor(0x1d, 0x2a, 0x36));
    p.drawText(QPointF(43, 28), name);
    p.setFont(font(7, QFont::Bold, 1.6));
    p.setPen(QColor(0x00, 0x52, 0x79));
    p.drawText(QPointF(44, 40), QStringLiteral("AUDIO DESIGN"));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

bool write(const QDir& dir)
{
    const QImage art = splash();
    // The background colour matches the card gradient's darkest stop, so antialiased corner pixels
    // blend into the card. The transparency travels separately in the mask.
    bool ok = save(opaque(art, QColor(0x0a, 0x0e, 0x13)), dir, QStringLiteral("vexora.bmp"), "BMP");
    ok &= save(maskOf(art), dir, QStringLiteral("vexorabw.bmp"), "BMP");
    ok &= save(mainLogo(), dir, QStringLiteral("vxltar.png"), "PNG");
    ok &= save(opaque(makerLogo(), QColor(0xef, 0xef, 0xef)), dir, QStringLiteral("glimmerock.bmp"), "BMP");
    return ok;
}

} // namespace SplashArt
