/*
 * Loads the knob and LED pictures from the resource folder into the A____A tables through one
 * cache, keyed by file name or, for masked pictures, by file and mask together. install hands the
 * three loaders to AppHooks. resetAll empties both the tables and the cache, so the next load
 * reads the files again.
 */
#include "app/ui/Pictures.h"

#include "app/App.h"
#include "app/AppHooks.h"

#include <QHash>
#include <QImage>

namespace Pictures {

namespace {
QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}

QImage load(const QString& file)
{
    QImage p(App::resourcePath(file));
    // A missing file is warned about only once, since its null picture is cached like any other.
    if (p.isNull())
        qWarning("Missing picture %s", qPrintable(file));
    return p;
}

QString frameName(const char* prefix, int k)
{
    return QStringLiteral("%1%2.bmp").arg(QLatin1String(prefix)).arg(k);
}

void loadFrames(A____A::Arr<QImage, 60>& table, const char* prefix, const QString& mask)
{
    for (int k = 0; k <= 56; ++k)
        table[k] = masked(frameName(prefix, k), mask);
    table[57] = masked(frameName(prefix, 56), mask);
}
} // namespace

QImage named(const QString& file)
{
    auto it = cache().find(file);
    if (it == cache().end())
        it = cache().insert(file, load(file));
    return *it;
}

QImage masked(const QString& file, const QString& maskFile)
{
    // The "|" keeps these keys apart from the plain file names that named caches.
    const QString key = file + QLatin1Char('|') + maskFile;
    auto it = cache().find(key);
    if (it != cache().end())
        return *it;
    QImage img = named(file).convertToFormat(QImage::Format_ARGB32);
    const QImage mask = named(maskFile).convertToFormat(QImage::Format_Grayscale8);
    // With a mask of another size, or a missing picture, the image stays unmasked and is cached
    // that way.
    if (!img.isNull() && mask.size() == img.size()) {
        for (int y = 0; y < img.height(); ++y) {
            auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
            const uchar* m = mask.constScanLine(y);
            for (int x = 0; x < img.width(); ++x)
                px[x] = qRgba(qRed(px[x]), qGreen(px[x]), qBlue(px[x]), 255 - m[x]);
        }
    }
    return *cache().insert(key, img);
}

void LoadKnob()
{
    loadFrames(A____A::KNOBimg, "knb", QStringLiteral("knbMask.bmp"));
    loadFrames(A____A::sKNOBimg, "sknb", QStringLiteral("sknbMask.bmp"));
}

void LoadLedGr()
{
    A____A::LedGr[0] = named(QStringLiteral("IledGx0.bmp"));
    A____A::LedGr[1] = named(QStringLiteral("IledGx1.bmp"));
}

void LoadLeds()
{
    A____A::iLedR[0] = named(QStringLiteral("IledR0.bmp"));
    A____A::iLedR[1] = named(QStringLiteral("IledR1.bmp"));
    A____A::iLedG[0] = named(QStringLiteral("IledG0.bmp"));
    A____A::iLedG[1] = named(QStringLiteral("IledG1.bmp"));
    A____A::iLedY[0] = named(QStringLiteral("IledY0.bmp"));
    A____A::iLedY[1] = named(QStringLiteral("IledY1.bmp"));
}

void install()
{
    AppHooks::LoadKnob = LoadKnob;
    AppHooks::LoadLedGr = LoadLedGr;
    AppHooks::LoadLeds = LoadLeds;
}

void resetAll()
{
    A____A::KNOBimg.fill({});
    A____A::sKNOBimg.fill({});
    A____A::iLedR.fill({});
    A____A::iLedG.fill({});
    A____A::iLedY.fill({});
    A____A::LedGr.fill({});
    cache().clear();
}

} // namespace Pictures
