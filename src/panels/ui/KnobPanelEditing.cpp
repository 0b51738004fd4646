// Editing side of the knob panel: hit test, press, drag, release and wheel.
#include "panels/ui/KnobPanel.h"

#include "app/Pref_Module.h"
#include "panels/KnobMath.h"
#include "panels/ParameterModule.h"
#include "panels/SelfPaintRules.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// 0 means circular dragging and 1 linear; by the switches below, any other value makes knobs
// refuse drags.
int dragMode()
{
    return Pref_Module::Pref_Control[1];
}

// Drag and step arithmetic works within Min and Max from the shown value mValue, not from Value.
KnobMath::DragKnob dragKnob(const KnobValue& k)
{
    return {k.Min, k.Max, k.mValue};
}

} // namespace

int KnobPanel::FindIndex(int x, int y)
{
    // ParTy is shared through ParameterModule and changes only on a hit; a miss returns -1 and
    // leaves the kind of the last hit in place.
    const int i = ParNSH.FindIndex(x, y, m_scanFirst, m_scanLast);
    if (i >= 0)
        ParameterModule::ParTy = m_kind;
    return i;
}

int KnobPanel::findPressed(int x, int y)
{
    // Every press unblocks the main window's knobs, whatever it hits.
    ParameterModule::BlockPresPar(false);
    ParameterModule::BlockMainPar(false);
    DragPar = FindIndex(x, y);
    return DragPar;
}

bool KnobPanel::Event_MouseDown(int x, int y)
{
    // Positions become knob-relative: a press at (130, 40) on a knob at Left 100, Top 20 reaches
    // X_MouseDown as (30, 20).
    findPressed(x, y);
    const KnobValue* k = knob(DragPar);
    if (DragPar >= 0 && k && ParameterModule::ParTy == m_kind)
        return X_MouseDown(DragPar, x - k->Left, y - k->Top);
    return false;
}

void KnobPanel::Event_MouseDrag(int x, int y)
{
    const KnobValue* k = knob(DragPar);
    // A drag continues only while the shared kind is still this panel's, so a press recorded by a
    // panel of another kind stops it here.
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

bool KnobPanel::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    // By default the hover position wins; X_MouseWheel receives panel coordinates, not
    // knob-relative ones.
    const QPoint p = wheelAim(x, y);
    const int i = FindIndex(p.x(), p.y());
    if (i >= 0 && ParameterModule::ParTy == m_kind)
        return X_MouseWheel(i, p.x(), p.y(), deltaX, deltaY);
    return false;
}

QPoint KnobPanel::wheelAim(int /*x*/, int /*y*/) const
{
    return {msX, msY};
}

int KnobPanel::wheelStep() const
{
    return Pref_Module::Pref_Control[0];
}

bool KnobPanel::editable(const KnobValue* k)
{
    return k && k->Visible && !k->BlockMe;
}

bool KnobPanel::takesDrag(const KnobValue& k, int y)
{
    if (k.CntType != KnobValue::RotaryKnob)
        return false;
    // Only rows above PressZoneRows start a drag.
    if (y >= KnobMath::PressZoneRows)
        return false;
    switch (dragMode()) {
    case 0:
        return true;
    case 1:
        // Linear mode keeps the value and the row at the start; each later step is measured from
        // them.
        BackValue = k.Value;
        sValue = y;
        return true;
    default:
        return false;
    }
}

std::optional<int> KnobPanel::dragValue(KnobValue& k, int x, int y)
{
    if (k.CntType != KnobValue::RotaryKnob)
        return std::nullopt;
    // The drag mode is read again at every step.
    switch (dragMode()) {
    case 0: {
        // Half the knob's width, truncated, is the turning point's column: Width 60 gives 30.
        const int c = int(k.Width / 2.0);
        if (turningPointIgnored() && SelfPaintRules::OnTurningPoint(x, y, c))
            return std::nullopt;
        return KnobMath::CircularValue(dragKnob(k), k.KnobImg_Turn(x, y, c));
    }
    case 1: {
        const std::optional<int> n = KnobMath::LinearValue(dragKnob(k), BackValue, sValue, y, nValue);
        // The last value given is fed into the next step's computation.
        if (n)
            nValue = *n;
        return n;
    }
    default:
        return std::nullopt;
    }
}

std::optional<int> KnobPanel::wheelSteps(const KnobValue* k, int deltaY) const
{
    // Only the sign of the delta counts: one step an event.
    const int direction = KnobMath::WheelDirection(deltaY);
    if (!editable(k) || direction == 0)
        return std::nullopt;
    // One notch gives the preference amount with the direction's sign, e.g. plus or minus 2 with a
    // preference of 2.
    return direction * wheelStep();
}

std::optional<int> KnobPanel::stepValue(const KnobValue& k, int step)
{
    return KnobMath::IncrementValue(dragKnob(k), k.Value, step);
}

bool KnobPanel::X_MouseDown(int i, int /*x*/, int y)
{
    const KnobValue* k = knob(i);
    if (!editable(k))
        return false;
    // X_M_Down runs for every editable knob, even when the drag is then refused; the answer
    // decides whether the Qt press is accepted.
    X_M_Down(i);
    return takesDrag(*k, y);
}

void KnobPanel::X_M_Down(int /*i*/)
{
    ParameterModule::BlockPresPar(false);
    ParameterModule::BlockMainPar(false);
}

void KnobPanel::X_MouseDrag(int i, int x, int y)
{
    KnobValue* k = knob(i);
    const std::optional<int> n = k ? dragValue(*k, x, y) : std::nullopt;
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
    if (const std::optional<int> s = wheelSteps(knob(i), deltaY))
        Increment(i, *s);
    // Always false, whether or not a step was taken.
    return false;
}

void KnobPanel::Increment(int i, int step)
{
    KnobValue* k = knob(i);
    const std::optional<int> n = k ? stepValue(*k, step) : std::nullopt;
    if (!n)
        return;
    // Value changes even for a knob that is not rotary; such a knob is sent but never painted.
    k->Value = *n;
    // Sent first, shown second.
    route(i, *n);
    if (k->CntType == KnobValue::RotaryKnob)
        SetValue(i, *n, true);
}

void KnobPanel::mousePressEvent(QMouseEvent* e)
{
    // Every press clears the claim first, so a right-button press during a drag ends that drag.
    m_claimed = false;
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint();
    m_claimed = Event_MouseDown(p.x(), p.y());
    // An unaccepted press passes on to the parent widget, as Qt does for ignored mouse events.
    e->setAccepted(m_claimed);
}

void KnobPanel::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->buttons() & Qt::LeftButton) {
        if (m_claimed)
            Event_MouseDrag(p.x(), p.y());
    } else {
        // Hover positions are recorded only with the left button up, so during a drag the wheel
        // aim stays where the pointer was before it.
        Event_MouseMove(p.x(), p.y());
    }
}

void KnobPanel::mouseReleaseEvent(QMouseEvent* e)
{
    // Releases without a claimed left press are dropped, so X_MouseUp never sees a refused press.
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
    // Trackpad events of 40 upward leave the rest at -40, -80, then -120, which gives one step of
    // sign -1 and a rest of 0; a single 240 gives two steps.
    while (m_wheelRest >= Notch || m_wheelRest <= -Notch) {
        const int sign = m_wheelRest > 0 ? 1 : -1;
        m_wheelRest -= sign * Notch;
        Event_MouseWheel(p.x(), p.y(), 0, sign);
    }
    // Never reported as handled.
    e->ignore();
}
