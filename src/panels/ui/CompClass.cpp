/*
 * Builds the compressor panel. It has two ParameterD knobs, 18 and 16, at height 35 with maximum
 * 9, and draws their wells on the punched skin. Unlike the amp and delay panels, it sends edits to
 * ParameterModule::X_ValueChangedC. Initialize creates the knobs, opens them, switches them on and
 * then paints the background. Value and text updates go straight to KnobPanel.
 */
#include "panels/ui/CompClass.h"

#include "panels/ParameterD.h"
#include "panels/ParameterModule.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/NamedPictures.h"

#include <QPainter>

CompClass::CompClass(QWidget* parent)
    : KnobPanel(parent)
{
    resize(150, 102);
    m_scanFirst = 16;
    m_scanLast = 19;
    m_kind = ParameterModule::PresetKnob;
    m_paintOrder = {16, 18};
    Event_Open();
}

void CompClass::Initialize()
{
    const auto& col = ParameterModule::Kn_Col;
    makeKnob<ParameterD>(18, col[0], 35, 9, 0);
    // Unlike the amp's, this small knob stands right on its column.
    makeKnob<ParameterD>(16, col[1], 35, 9, 5);
    // Both knobs are opened before either is switched on.
    ParNSH.at(16)->Open(16);
    ParNSH.at(18)->Open(18);
    ParNSH.setOn(16, true);
    ParNSH.setOn(18, true);
    InitBack();
}

void CompClass::InitBack()
{
    const auto& col = ParameterModule::Kn_Col;
    Graphics_Module::PunchSkin(BUFF);
    QPainter g(&BUFF);
    // Each well sits 5 pixels right of its knob's left edge, so knob 18 at col[0] gets its well at
    // col[0] + 5.
    g.drawImage(col[0] + 5, 35, NamedPictures::opaque("KnobAMask.bmp"));
    g.drawImage(col[1] + 5, 35, NamedPictures::opaque("sKnobAMask.bmp"));
}

void CompClass::ParValue(int i, const QByteArray& text, bool refresh)
{
    KnobPanel::ParValue(i, text, refresh);
}

void CompClass::SetValue(int i, int v, bool refresh)
{
    KnobPanel::SetValue(i, v, refresh);
}

void CompClass::route(int i, int v)
{
    ParameterModule::X_ValueChangedC(i, v);
}
