#include "panels/ui/SelfPaintPanel.h"

#include "app/Pref_Module.h"
#include "panels/KnobPanelState.h"
#include "panels/SelfPaintRules.h"

SelfPaintPanel::SelfPaintPanel(QWidget* parent)
    : KnobPanel(parent)
{
}

void SelfPaintPanel::X_MouseDrag(int i, int x, int y)
{
    const KnobValue* k = ParNSH.at(i);
    constexpr int circular = 0;
    if (k && Pref_Module::Pref_Control[1] == circular
        && SelfPaintRules::OnTurningPoint(x, y, int(k->Width / 2.0)))
        return;
    KnobPanel::X_MouseDrag(i, x, y);
}

bool SelfPaintPanel::X_MouseWheel(int i, int /*x*/, int /*y*/, int /*deltaX*/, int deltaY)
{
    const KnobValue* k = ParNSH.at(i);
    if (!k || k->BlockMe || !k->Visible)
        return false;
    if (deltaY < 0)
        Increment(i, -1);
    if (deltaY > 0)
        Increment(i, 1);
    return false;
}

void SelfPaintPanel::ParValue(int i, const QByteArray& text, bool refresh)
{
    // The shared text strip consults the preset panels' hiding flags by knob
    // number; here the numbers belong to another parameter area, so the flag
    // of that number is set aside while the strip is drawn.
    if (!KnobPanelState::valueTextOff(i)) {
        KnobPanel::ParValue(i, text, refresh);
        return;
    }
    bool& off = KnobPanelState::ParValueNOT[size_t(i)];
    off = false;
    KnobPanel::ParValue(i, text, refresh);
    off = true;
}
