#include "panels/ui/PanelPictures.h"

#include "panels/ui/NamedPictures.h"

#include <QPainter>

namespace PanelPictures {

QPixmap KnobAMask() { return NamedPictures::opaque("KnobAMask.bmp"); }
QPixmap sKnobAMask() { return NamedPictures::opaque("sKnobAMask.bmp"); }
QPixmap SkinAm() { return NamedPictures::opaque("SkinAm.bmp"); }

void drawWell(QImage& buf, const QPixmap& well, int x, int y)
{
    if (well.isNull() || buf.isNull())
        return;
    QPainter g(&buf);
    g.drawPixmap(x, y, well);
}

void cover(QImage& buf, const QPixmap& pic, int x, int y, int w, int h)
{
    if (pic.isNull() || buf.isNull() || w <= 0 || h <= 0)
        return;
    QPainter g(&buf);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawTiledPixmap(QRect(x, y, w, h), pic);
}

} // namespace PanelPictures
