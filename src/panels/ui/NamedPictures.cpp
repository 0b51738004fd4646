/*
 * Loads pictures by file name through Pictures::named. opaque hands them on unchanged, while
 * whiteClear and mask keep their converted copy per file name, so each conversion is done once.
 */
#include "panels/ui/NamedPictures.h"

#include "app/ui/Pictures.h"

#include <QHash>
#include <QImage>

namespace NamedPictures {

namespace {

QImage load(const QString& file)
{
    return Pictures::named(file);
}

} // namespace

QImage opaque(const QString& file)
{
    return load(file);
}

QImage whiteClear(const QString& file)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(file);
    if (it != cache.end())
        return *it;
    // A pixel whose colour bits are all set becomes fully transparent, whatever its alpha.
    QImage img = load(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((px[x] & 0xFFFFFF) == 0xFFFFFF)
                px[x] = 0;
    }
    return *cache.insert(file, img);
}

const QImage& mask(const QString& file)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.insert(file, load(file).convertToFormat(QImage::Format_Grayscale8));
    return *it;
}

} // namespace NamedPictures
