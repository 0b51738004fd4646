/*
 * Provides the named well and strip pictures, a transparent buffer, and two ways to lay a picture
 * into it: drawWell blends it at its own size, cover replaces pixels.
 */
#include "panels/ui/PanelPictures.h"

#include "panels/ui/NamedPictures.h"

#include <QPainter>

namespace PanelPictures {

QImage KnobAMask() { return NamedPictures::opaque("KnobAMask.bmp"); }
QImage sKnobAMask() { return NamedPictures::opaque("sKnobAMask.bmp"); }
QImage SkinAm() { return NamedPictures::opaque("SkinAm.bmp"); }

QImage blankBuffer(QSize size)
{
    QImage buf(qMax(1, size.width()), qMax(1, size.height()), QImage::Format_ARGB32_Premultiplied);
    buf.fill(Qt::transparent);
    return buf;
}

void drawWell(QImage& buf, const QImage& well, int x, int y)
{
    if (well.isNull() || buf.isNull())
        return;
    QPainter g(&buf);
    g.drawImage(x, y, well);
}

void cover(QImage& buf, const QImage& pic, int x, int y, int w, int h)
{
    if (pic.isNull() || buf.isNull() || w <= 0 || h <= 0)
        return;
    QPainter g(&buf);
    // Source mode replaces the pixels, alpha included, so an old text under the strip disappears.
    // The clip cuts the last tiles: width 60 with a 25-wide picture gives tiles at 0, 25 and 50,
    // the last one showing 10 columns.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.setClipRect(QRect(x, y, w, h));
    for (int ty = y; ty < y + h; ty += pic.height())
        for (int tx = x; tx < x + w; tx += pic.width())
            g.drawImage(tx, ty, pic);
}

} // namespace PanelPictures
