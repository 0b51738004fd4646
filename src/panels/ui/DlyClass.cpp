/*
 * Builds the delay panel entirely from the DlyRules tables. Those tables give the knob rows, the
 * scan range, the paint order and the order in which knobs are opened. Initialize creates one
 * ParameterD per row, opens them in OpenOrder, switches every row's knob on and then paints the
 * background. InitBack takes each well's place from the created knob rather than from the table.
 * Edits go out through ParameterModule::X_ValueChanged.
 */
#include "panels/ui/DlyClass.h"

#include "panels/DlyRevRules.h"
#include "panels/ParameterD.h"
#include "panels/ParameterModule.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/PanelPictures.h"

DlyClass::DlyClass(bool inTemp, QWidget* parent)
    : KnobPanel(parent)
    , InTemp(inTemp)
{
    resize(inTemp ? 344 : 342, 102);
    m_scanFirst = DlyRules::Volume;
    m_scanLast = DlyRules::LastKnob;
    m_kind = ParameterModule::PresetKnob;
    m_paintOrder.assign(DlyRules::PaintOrder.begin(), DlyRules::PaintOrder.end());
    Event_Open();
    if (!InTemp)
        setMainSection(ParameterModule::MainSection::Delay);
}

void DlyClass::Initialize()
{
    for (const PanelKnobRow& r : DlyRules::Knobs)
        makeKnob<ParameterD>(r.knob, PanelKnobRows::Left(r), r.Top, r.Max, r.kn);
    // Opening follows DlyRules::OpenOrder, which may differ from the row order used for creating
    // and enabling the knobs.
    for (int k : DlyRules::OpenOrder)
        ParNSH.at(k)->Open(k);
    for (const PanelKnobRow& r : DlyRules::Knobs)
        ParNSH.setOn(r.knob, true);
    InitBack();
}

void DlyClass::InitBack()
{
    Graphics_Module::PunchSkin(BUFF);
    for (const PanelKnobRow& r : DlyRules::Knobs) {
        const KnobValue* k = ParNSH.at(r.knob);
        // A table knob that is missing from ParNSH gets no well.
        if (!k)
            continue;
        // A knob with a nonzero kn gets the small well; otherwise it gets the large one. Either
        // way the well sits 5 pixels right of the knob's left edge.
        PanelPictures::drawWell(BUFF, k->kn ? PanelPictures::sKnobAMask() : PanelPictures::KnobAMask(),
                                k->Left + 5, k->Top);
    }
}

void DlyClass::ParValue(int knob, const QByteArray& text, bool refresh)
{
    KnobPanel::ParValue(knob, text, refresh);
}

void DlyClass::SetValue(int knob, int value, bool refresh)
{
    KnobPanel::SetValue(knob, value, refresh);
}

void DlyClass::route(int i, int v)
{
    ParameterModule::X_ValueChanged(i, v);
}
