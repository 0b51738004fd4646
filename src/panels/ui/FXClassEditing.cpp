// Effect panel: hit test, mouse events and the attack/decay pair's editing.
#include "panels/ui/FXClass.h"

#include "app/Pref_Module.h"
#include "panels/FXRules.h"
#include "panels/KnobMath.h"
#include "panels/ParameterModule.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

KnobMath::DragKnob dragKnob(const KnobValue& k)
{
    return {k.Min, k.Max, k.mValue};
}

FXRules::Box boxOf(const KnobValue& k)
{
    return {k.Left, k.Top, k.Width, k.Height, k.Visible};
}

} // namespace

int FXClass::FindIndex(int x, int y)
{
    FXRules::RowBoxes row;
    for (int k = 0; k <= FXRules::LastRowKnob; ++k)
        if (ParNSH.on(k))
            if (const KnobValue* v = ParNSH.at(k))
                row[size_t(k)] = boxOf(*v);
    FXRules::PairBoxes pair;
    for (int k = 0; k <= FXRules::LastPairHit; ++k)
        if (PairTable.on(k))
            if (const KnobValue* v = PairTable.at(k))
                pair[size_t(k)] = boxOf(*v);
    const FXRules::Hit h = FXRules::FindIndex(x, y, row, pair, ParameterModule::ParTy);
    ParameterModule::ParTy = h.parTy;
    return h.index;
}

ParameterF* FXClass::pressed() const
{
    switch (ParameterModule::ParTy) {
    case ParameterModule::PresetKnob: return knobF(DragPar);
    case ParameterModule::EffectPair: return ParNEH(DragPar);
    default: return nullptr;
    }
}

bool FXClass::Event_MouseDown(int x, int y)
{
    ParameterModule::BlockPresPar(false);
    ParameterModule::BlockMainPar(false);
    DragPar = FindIndex(x, y);
    if (DragPar < 0)
        return false;
    const ParameterF* k = pressed();
    if (!k)
        return false;
    if (ParameterModule::ParTy == ParameterModule::PresetKnob)
        return X_MouseDown(DragPar, x - k->Left, y - k->Top);
    return XE_MouseDown(DragPar, x - k->Left, y - k->Top);
}

void FXClass::Event_MouseDrag(int x, int y)
{
    const ParameterF* k = pressed();
    if (!k)
        return;
    if (ParameterModule::ParTy == ParameterModule::PresetKnob)
        X_MouseDrag(DragPar, x - k->Left, y - k->Top);
    else
        XE_MouseDrag(DragPar, x - k->Left, y - k->Top);
}

void FXClass::Event_MouseUp(int x, int y)
{
    // The pair has nothing to do at the release.
    if (ParameterModule::ParTy != ParameterModule::PresetKnob)
        return;
    if (const ParameterF* k = knobF(DragPar))
        X_MouseUp(DragPar, x - k->Left, y - k->Top);
}

bool FXClass::Event_MouseWheel(int /*x*/, int /*y*/, int deltaX, int deltaY)
{
    // The wheel acts on the element under the last hover position.
    const int i = FindIndex(msX, msY);
    if (i < 0)
        return false;
    switch (ParameterModule::ParTy) {
    case ParameterModule::PresetKnob: return X_MouseWheel(i, msX, msY, deltaX, deltaY);
    case ParameterModule::EffectPair: return XE_MouseWheel(i, msX, msY, deltaX, deltaY);
    default: return false;
    }
}

void FXClass::route(int i, int v)
{
    ParameterModule::X_ValueChanged(i, v);
}

bool FXClass::XE_MouseDown(int i, int /*x*/, int y)
{
    const ParameterF* k = ParNEH(i);
    if (!k || !k->Visible || k->BlockMe || k->CntType != PanelKnobRows::RotaryKnob)
        return false;
    if (y >= KnobMath::PressZoneRows)
        return false;
    switch (Pref_Module::Pref_Control[1]) {
    case 0:
        return true;
    case 1:
        BackValue = k->Value;
        sValue = y;
        return true;
    default:
        return false;
    }
}

void FXClass::XE_MouseDrag(int i, int x, int y)
{
    ParameterF* k = ParNEH(i);
    if (!k || k->CntType != PanelKnobRows::RotaryKnob)
        return;
    std::optional<int> n;
    switch (Pref_Module::Pref_Control[1]) {
    case 0:
        n = KnobMath::CircularValue(dragKnob(*k), k->KnobImg_Turn(x, y, int(k->Width / 2.0)));
        break;
    case 1:
        n = KnobMath::LinearValue(dragKnob(*k), BackValue, sValue, y, nValue);
        if (n)
            nValue = *n;
        break;
    default:
        return;
    }
    if (!n)
        return;
    SetValueE(i, *n, true);
    XE_ValueChanged(i);
}

bool FXClass::XE_MouseWheel(int i, int /*x*/, int /*y*/, int /*deltaX*/, int deltaY)
{
    const ParameterF* k = ParNEH(i);
    if (!k || k->BlockMe || !k->Visible)
        return false;
    const int s = Pref_Module::Pref_Control[0];
    if (deltaY < 0)
        IncrementE(i, -s);
    if (deltaY > 0)
        IncrementE(i, s);
    return false;
}

void FXClass::IncrementE(int i, int step)
{
    ParameterF* k = ParNEH(i);
    if (!k)
        return;
    const std::optional<int> n = KnobMath::IncrementValue(dragKnob(*k), k->Value, step);
    if (!n)
        return;
    k->Value = *n;
    XE_ValueChanged(i);
    if (k->CntType == PanelKnobRows::RotaryKnob)
        SetValueE(i, *n, true);
}

void FXClass::XE_ValueChanged(int i)
{
    const ParameterF* k = ParNEH(i);
    const ParameterF* a = ParNEH(FXRules::Attack);
    const ParameterF* d = ParNEH(FXRules::Decay);
    if (k && a && d)
        FXRules::XE_ValueChanged(k->Value, a->Value, d->Value);
}

// Qt's events, handed to the panel's own handlers (the pair and the hidden
// speed knob need this panel's hit test).

void FXClass::mousePressEvent(QMouseEvent* e)
{
    m_claimed = false;
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint();
    m_claimed = Event_MouseDown(p.x(), p.y());
    e->setAccepted(m_claimed);
}

void FXClass::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->buttons() & Qt::LeftButton) {
        if (m_claimed)
            Event_MouseDrag(p.x(), p.y());
    } else {
        Event_MouseMove(p.x(), p.y());
    }
}

void FXClass::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_claimed)
        return;
    m_claimed = false;
    const QPoint p = e->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void FXClass::wheelEvent(QWheelEvent* e)
{
    // As on every knob panel: a positive delta means scrolling down, and
    // parts of a notch add up to whole steps.
    constexpr int Notch = 120;
    m_wheelRest -= e->angleDelta().y();
    const QPoint p = e->position().toPoint();
    while (m_wheelRest >= Notch || m_wheelRest <= -Notch) {
        const int sign = m_wheelRest > 0 ? 1 : -1;
        m_wheelRest -= sign * Notch;
        Event_MouseWheel(p.x(), p.y(), 0, sign);
    }
    e->ignore();
}
