/*
 * Turns the window's bitmaps into the QImage and QCursor values it draws with, loading them
 * through the shared Pictures helpers.
 */
#include "filterseq/ui/SeqFltPictures.h"

#include "app/ui/Pictures.h"

#include <QPixmap>

namespace SeqFltPictures {

QImage bar()
{
    return Pictures::named(QStringLiteral("SeqBar.bmp"));
}

QCursor drawCursor()
{
    const QImage img = Pictures::masked(QStringLiteral("rs.bmp"), QStringLiteral("rsMask.bmp"));
    if (img.isNull())
        return QCursor(Qt::ArrowCursor);
    // The pen's tip is at the bottom left.
    return QCursor(QPixmap::fromImage(img), 1, img.height() - 2);
}

QImage led(int lit)
{
    // Scaled once per loaded picture.
    static QImage cache[2];
    static qint64 from[2] = {0, 0};
    // Any nonzero lit picks slot 1.
    const int i = lit ? 1 : 0;
    const QImage& src = A____A::iLedG[size_t(i)];
    if (src.isNull())
        return {};
    // A new cacheKey means the source picture was replaced, so it is scaled again to 12 by 10.
    if (from[i] != src.cacheKey()) {
        cache[i] = src.scaled(12, 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        from[i] = src.cacheKey();
    }
    return cache[i];
}

} // namespace SeqFltPictures
