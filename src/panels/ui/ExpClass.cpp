/*
 * Builds the expression-pedal panel on SelfPaintPanel, with knobs taken from
 * SelfPaintTables::PedalKnobs. The backdrop is either the panel's own square skin or an underlay
 * image the host supplies. InitBack paints one of the two, then a well under each knob. ParValue
 * does nothing, because the window shows the amounts itself. Edits go to
 * ParameterModule::X_ValueChanged, and shown values emit ValueChanged.
 */
#include "panels/ui/ExpClass.h"

#include "panels/ParameterModule.h"
#include "panels/ParameterP.h"
#include "panels/SelfPaintTables.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/NamedPictures.h"

#include <QPainter>

ExpClass::ExpClass(QWidget* parent)
    : SelfPaintPanel(parent)
{
    resize(PanelWidth, PanelHeight);
    m_scanFirst = 25;
    m_scanLast = 26;
    m_kind = ParameterModule::PresetKnob;
    m_paintOrder = {25, 26};
    Event_Open();
}

void ExpClass::Initialize()
{
    makeKnobs<ParameterP>(SelfPaintTables::PedalKnobs());
    InitBack();
}

// Rebuilds BUFF at once and schedules a repaint; passing a null image brings back the square skin.
void ExpClass::setUnderlay(const QImage& under)
{
    m_underlay = under;
    InitBack();
    update();
}

void ExpClass::InitBack()
{
    if (m_underlay.isNull()) {
        Graphics_Module::PunchSkinSquare(BUFF);
    } else {
        QPainter u(&BUFF);
        // Source mode copies the underlay's pixels, alpha included, over BUFF instead of blending
        // them onto what was there.
        u.setCompositionMode(QPainter::CompositionMode_Source);
        u.drawImage(0, 0, m_underlay);
    }
    QPainter g(&BUFF);
    const QImage well = NamedPictures::opaque("KnobAMask.bmp");
    // One large well per paint-order knob, at x 5 and at that knob's Top.
    for (int i : m_paintOrder)
        g.drawImage(5, ParNSH.at(i)->Top, well);
}

void ExpClass::SetValue(int i, int v, bool refresh)
{
    SelfPaintPanel::SetValue(i, v, refresh);
}

void ExpClass::ParValue(int /*i*/, const QByteArray& /*text*/, bool /*refresh*/)
{
    // The amounts are the window's labels, not strips on this panel.
}

void ExpClass::route(int i, int v)
{
    ParameterModule::X_ValueChanged(i, v);
}

void ExpClass::valueShown(int i)
{
    emit ValueChanged(i);
}
