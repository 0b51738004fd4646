// Draws the program's pictures into the folder given as the first argument:
// the knob filmstrips with their masks and the LEDs.
#include "ControlArt.h"
#include "DrumArt.h"
#include "KnobArt.h"
#include "LedArt.h"
#include "SeqArt.h"
#include "SkinArt.h"
#include "SplashArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// Each knob filmstrip has 57 frames, 5.18 degrees apart, so the last frame (k = 56) is drawn at 56
// × 5.18 = 290.08 degrees.
constexpr int Frames = 57;
constexpr double DegreesPerFrame = 5.18;

// The picture is always encoded as BMP, whatever extension the name carries. A failure prints the
// full path and returns false, so callers can go on writing and report the overall result at the
// end.
bool save(const QImage& img, const QDir& dir, const QString& name)
{
    if (img.save(dir.filePath(name), "BMP"))
        return true;
    std::fprintf(stderr, "vxpicgen: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

// Frames as opaque pictures plus one shared mask (black opaque, white
// transparent, greys for the soft edge). The frames differ only inside the
// round plate, so one mask fits them all.
bool writeKnob(const KnobArt::Geometry& g, const QString& prefix, const QDir& dir)
{
    // All frames are kept in memory because the mask must be finished before any frame is written.
    // alpha holds, per pixel, the highest alpha over every frame, so a pixel opaque in any frame
    // stays opaque in the shared mask.
    QImage frames[Frames];
    QImage alpha(g.width, g.height, QImage::Format_Grayscale8);
    alpha.fill(0);
    for (int k = 0; k < Frames; ++k) {
        frames[k] = KnobArt::frame(g, k * DegreesPerFrame).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < g.height; ++y) {
            const auto* px = reinterpret_cast<const QRgb*>(frames[k].constScanLine(y));
            uchar* a = alpha.scanLine(y);
            for (int x = 0; x < g.width; ++x)
                a[x] = qMax<uchar>(a[x], qAlpha(px[x]));
        }
    }
    bool ok = true;
    for (int k = 0; k < Frames; ++k) {
        // Pixels with zero alpha get a fixed dark fill. Any other alpha keeps the pixel's colour,
        // because the mask alone carries the soft edge.
        QImage rgb(g.width, g.height, QImage::Format_RGB32);
        for (int y = 0; y < g.height; ++y) {
            const auto* px = reinterpret_cast<const QRgb*>(frames[k].constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(rgb.scanLine(y));
            for (int x = 0; x < g.width; ++x)
                out[x] = qAlpha(px[x]) ? qRgb(qRed(px[x]), qGreen(px[x]), qBlue(px[x])) : qRgb(0x15, 0x17, 0x1a);
        }
        // The frames are saved as prefix plus index, for example knb0.bmp through knb56.bmp.
        ok &= save(rgb, dir, QStringLiteral("%1%2.bmp").arg(prefix).arg(k));
    }
    // The mask inverts alpha: alpha 255 gives 0 (black, opaque), alpha 0 gives 255 (white), and
    // alpha 64 gives 191.
    QImage mask(g.width, g.height, QImage::Format_Grayscale8);
    for (int y = 0; y < g.height; ++y) {
        const uchar* a = alpha.constScanLine(y);
        uchar* m = mask.scanLine(y);
        for (int x = 0; x < g.width; ++x)
            m[x] = 255 - a[x];
    }
    ok &= save(mask, dir, prefix + "Mask.bmp");
    return ok;
}

bool writeLeds(const QDir& dir)
{
    struct Led {
        const char* name;
        QColor hue;
    };
    const Led leds[] = {
        {"IledR", QColor(0xff, 0x2a, 0x1e)},
        {"IledG", QColor(0x2c, 0xf0, 0x4e)},
        {"IledGx", QColor(0x9c, 0xff, 0x2e)},
        {"IledY", QColor(0xff, 0xc4, 0x1a)},
    };
    bool ok = true;
    // Each LED gets an off picture with suffix 0 and an on picture with suffix 1, for example
    // IledR0.bmp and IledR1.bmp.
    for (const Led& l : leds) {
        ok &= save(LedArt::led(l.hue, LedArt::State::Off), dir, QStringLiteral("%1%2.bmp").arg(l.name).arg(0));
        ok &= save(LedArt::led(l.hue, LedArt::State::On), dir, QStringLiteral("%1%2.bmp").arg(l.name).arg(1));
    }
    // the red LED while the mouse holds it down
    ok &= save(LedArt::led(leds[0].hue, LedArt::State::Pressed), dir, QStringLiteral("IledR2.bmp"));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The exit code is 2 for a missing argument and 1 when any picture failed to write.
    if (argc < 2) {
        std::fprintf(stderr, "usage: vxpicgen OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // The mkpath result is unchecked, so a folder that cannot be made only shows up later as
    // failed saves.
    QDir().mkpath(dir.path());
    // Combining with &= still runs every later writer after one has failed.
    bool ok = writeKnob(KnobArt::large(), QStringLiteral("knb"), dir);
    ok &= writeKnob(KnobArt::small(), QStringLiteral("sknb"), dir);
    ok &= writeLeds(dir);
    ok &= SkinArt::write(dir);
    ok &= SplashArt::write(dir);
    ok &= ControlArt::write(dir);
    ok &= DrumArt::write(dir);
    ok &= SeqArt::write(dir);
    return ok ? 0 : 1;
}
