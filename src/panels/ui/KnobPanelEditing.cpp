// Editing side of the knob panel: hit test, press, drag, release and wheel.
#include "panels/ui/KnobPanel.h"

#include "app/Pref_Module.h"
#include "panels/KnobMath.h"
#include "panels/ParameterModule.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

int dragMode()
{
    return Pref_Module::Pref_Control[1];
}

int wheelStep()
{
    return Pref_Module::Pref_Control[0];
}

KnobMath::DragKnob dragKnob(const KnobValue& k)
{
    return {k.Min, k.Max, k.mValue};
}

} // namespace

int KnobPanel::FindIndex(int x, int y)
{
    const int i = ParNSH.FindIndex(x, y, m_scanFirst, m_scanLast);
    if (i >= 0)
        ParameterModule::ParTy = m_kind;
    return i;
}

bool KnobPanel::Event_MouseDown(int x, int y)
{
    ParameterModule::BlockPresPar(false);
    ParameterModule::BlockMainPar(false);
    DragPar = FindIndex(x, y);
    const KnobValue* k = knob(DragPar);
    if (DragPar >= 0 && k && ParameterModule::ParTy == m_kind)
        return X_MouseDown(DragPar, x - k->Left, y - k->Top);
    return false;
}

void KnobPanel::Event_MouseDrag(int x, int y)
{
    const KnobValue* k = knob(DragPar);
    if (k && ParameterModule::ParTy == m_kind)
        X_MouseDrag(DragPar, x - k->Left, y - k->Top);
}

void KnobPanel::Event_MouseUp(int x, int y)
{
    const KnobValue* k = knob(DragPar);
    if (k && ParameterModule::ParTy == m_kind)
        X_MouseUp(DragPar, x - k->Left, y - k->Top);
}

void KnobPanel::Event_MouseMove(int x, int y)
{
    msX = x;
    msY = y;
}

bool KnobPanel::Event_MouseWheel(int /*x*/, int /*y*/, int deltaX, int deltaY)
{
    // The wheel acts on the knob under the last hover position.
    const int i = FindIndex(msX, msY);
    if (i >= 0 && ParameterModule::ParTy == m_kind)
        return X_MouseWheel(i, msX, msY, deltaX, deltaY);
    return false;
}

bool KnobPanel::X_MouseDown(int i, int /*x*/, int y)
{
    const KnobValue* k = knob(i);
    if (!k || !k->Visible || k->BlockMe)
        return false;
    X_M_Down(i);
    if (k->CntType != KnobValue::RotaryKnob)
        return false;
    if (y >= KnobMath::PressZoneRows)
        return false;
    switch (dragMode()) {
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

void KnobPanel::X_M_Down(int /*i*/)
{
    ParameterModule::BlockPresPar(false);
    ParameterModule::BlockMainPar(false);
}

void KnobPanel::X_MouseDrag(int i, int x, int y)
{
    KnobValue* k = knob(i);
    if (!k || k->CntType != KnobValue::RotaryKnob)
        return;
    std::optional<int> n;
    switch (dragMode()) {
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
    // Shown first, sent second.
    SetValue(i, *n, true);
    route(i, *n);
}

void KnobPanel::X_MouseUp(int /*i*/, int /*x*/, int /*y*/)
{
    // Every value was shown and sent while dragging.
}

bool KnobPanel::X_MouseWheel(int i, int /*x*/, int /*y*/, int /*deltaX*/, int deltaY)
{
    const KnobValue* k = knob(i);
    if (!k || k->BlockMe || !k->Visible)
        return false;
    if (deltaY < 0)
        Increment(i, -wheelStep());
    if (deltaY > 0)
        Increment(i, wheelStep());
    return false;
}

void KnobPanel::Increment(int i, int step)
{
    KnobValue* k = knob(i);
    if (!k)
        return;
    const std::optional<int> n = KnobMath::IncrementValue(dragKnob(*k), k->Value, step);
    if (!n)
        return;
    k->Value = *n;
    // Sent first, shown second.
    route(i, *n);
    if (k->CntType == KnobValue::RotaryKnob)
        SetValue(i, *n, true);
}

void KnobPanel::mousePressEvent(QMouseEvent* e)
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

void KnobPanel::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->buttons() & Qt::LeftButton) {
        if (m_claimed)
            Event_MouseDrag(p.x(), p.y());
    } else {
        Event_MouseMove(p.x(), p.y());
    }
}

void KnobPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_claimed)
        return;
    m_claimed = false;
    const QPoint p = e->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void KnobPanel::wheelEvent(QWheelEvent* e)
{
    // Qt counts a turn away from the user as positive; the knobs take a
    // positive delta as scrolling down. Trackpads deliver parts of a notch,
    // which add up to whole steps.
    constexpr int Notch = 120;
    m_wheelRest -= e->angleDelta().y();
    const QPoint p = e->position().toPoint();
    while (m_wheelRest >= Notch || m_wheelRest <= -Notch) {
        const int sign = m_wheelRest > 0 ? 1 : -1;
        m_wheelRest -= sign * Notch;
        Event_MouseWheel(p.x(), p.y(), 0, sign);
    }
    // Never reported as handled.
    e->ignore();
}
