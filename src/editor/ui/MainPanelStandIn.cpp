/*
 * Paints a placeholder panel: the punched skin, a rounded grey frame and a knob well at each given
 * corner. It caches the result in an image and draws only that image on later paints.
 */
#include "editor/ui/MainPanelStandIn.h"

#include "panels/ui/Graphics_Module.h"
#include "panels/ui/NamedPictures.h"

#include <QPainter>

MainPanelStandIn::MainPanelStandIn(QWidget* parent, QRect frame, QList<QPoint> wells)
    : QWidget(parent), m_frame(frame), m_wells(std::move(wells))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void MainPanelStandIn::paintEvent(QPaintEvent*)
{
    // The cached image is rebuilt only when the widget's size changes. The frame and well
    // positions are fixed at construction, so nothing else can make it stale.
    if (m_buff.size() != size()) {
        m_buff = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_buff.fill(Qt::transparent);
        Graphics_Module::PunchSkin(m_buff);
        QPainter g(&m_buff);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.setBrush(Qt::NoBrush);
        // Moving the rectangle in by half a pixel puts the one-pixel pen on pixel centres, so the
        // edge is drawn crisp rather than smeared over two pixels.
        g.drawRoundedRect(QRectF(m_frame).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        const QImage well = NamedPictures::opaque("KnobAMask.bmp");
        for (const QPoint& p : m_wells)
            g.drawImage(p, well);
    }
    QPainter(this).drawImage(0, 0, m_buff);
}
