/*
 * Draws a fixed backdrop widget from one cached image, BUFF. BUFF holds the skin, the label frames
 * with their arrows (registered with ListArrows) and coloured separator lines. paintEvent hands
 * its painter to Event_Paint. Event_Paint calls init_BUFF, which rebuilds BUFF only when the size
 * differs from the one recorded in gWidth and gHeight, and then copies BUFF to the widget.
 */
#include "panels/ui/FXOClass.h"

#include "panels/BackdropRules.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/ListArrows.h"
#include "panels/ui/PanelPictures.h"

#include <QPainter>

FXOClass::FXOClass(QWidget* parent)
    : QWidget(parent)
{
    resize(279, 102);
    // Qt does not clear the widget before painting; BUFF, sized to the widget, covers all of it.
    setAttribute(Qt::WA_NoSystemBackground);
    Event_Open();
}

void FXOClass::Event_Open()
{
    // This build does not record gWidth and gHeight, so the first paint, which still sees 0 × 0,
    // builds BUFF once more.
    BUFF = PanelPictures::blankBuffer(size());
    InitBack();
}

void FXOClass::init_BUFF()
{
    if (width() == gWidth && height() == gHeight)
        return;
    BUFF = PanelPictures::blankBuffer(size());
    gWidth = width();
    gHeight = height();
    InitBack();
}

void FXOClass::InitBack()
{
    Graphics_Module::PunchSkin(BUFF);
    QList<QRect> arrows;
    for (const BackdropRules::Frame& f : BackdropRules::orderBackdropFrames()) {
        arrows << Graphics_Module::PunchLabel(BUFF, f.rect.Left, f.rect.Top, f.rect.Width, f.rect.Height);
    }
    ListArrows::note(this, arrows);
    QPainter g(&BUFF);
    // Each separator line comes with its own colour and depends on the current width.
    for (const BackdropRules::Line& l : BackdropRules::separator(width())) {
        g.setPen(QColor::fromRgb(l.rgb));
        g.drawLine(l.x1, l.y1, l.x2, l.y2);
    }
}

void FXOClass::Event_Paint(QPainter& g)
{
    init_BUFF();
    g.drawImage(0, 0, BUFF);
}

void FXOClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Event_Paint(g);
}
