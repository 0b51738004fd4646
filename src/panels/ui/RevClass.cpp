/*
 * Reverb knob panel. The constructor takes the hit-test range, the preset kind and the paint order
 * from RevRules, and Event_Open builds the knobs. Initialize creates every knob before opening
 * any, then switches each on and draws the skin with a well under each knob. Edits go to
 * ParameterModule::X_ValueChangedR.
 */
#include "panels/ui/RevClass.h"

#include "panels/DlyRevRules.h"
#include "panels/ParameterD.h"
#include "panels/ParameterModule.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/PanelPictures.h"

RevClass::RevClass(QWidget* parent)
    : KnobPanel(parent)
{
    resize(220, 102);
    m_scanFirst = RevRules::Treble;
    m_scanLast = RevRules::LastKnob;
    m_kind = ParameterModule::PresetKnob;
    m_paintOrder.assign(RevRules::PaintOrder.begin(), RevRules::PaintOrder.end());
    Event_Open();
}

void RevClass::Initialize()
{
    for (const PanelKnobRow& r : RevRules::Knobs)
        makeKnob<ParameterD>(r.knob, PanelKnobRows::Left(r), r.Top, r.Max, r.kn);
    for (const PanelKnobRow& r : RevRules::Knobs)
        ParNSH.at(r.knob)->Open(r.knob);
    for (const PanelKnobRow& r : RevRules::Knobs)
        ParNSH.setOn(r.knob, true);
    InitBack();
}

void RevClass::InitBack()
{
    Graphics_Module::PunchSkin(BUFF);
    for (const PanelKnobRow& r : RevRules::Knobs) {
        const KnobValue* k = ParNSH.at(r.knob);
        if (!k)
            continue;
        // A nonzero kn picks the small well, placed 5 pixels right of the knob's Left.
        PanelPictures::drawWell(BUFF, k->kn ? PanelPictures::sKnobAMask() : PanelPictures::KnobAMask(),
                                k->Left + 5, k->Top);
    }
}

void RevClass::ParValue(int knob, const QByteArray& text, bool refresh)
{
    KnobPanel::ParValue(knob, text, refresh);
}

void RevClass::SetValue(int knob, int value, bool refresh)
{
    KnobPanel::SetValue(knob, value, refresh);
}

void RevClass::route(int i, int v)
{
    ParameterModule::X_ValueChangedR(i, v);
}
