// Effect panel: hit test, mouse events and the attack/decay pair's editing.
#include "panels/ui/FXClass.h"

#include "panels/FXRules.h"
#include "panels/ParameterModule.h"

namespace {

FXRules::Box boxOf(const KnobValue& k)
{
    // Packs just what the hit test uses: the knob's rectangle and whether it is visible.
    return {k.Left, k.Top, k.Width, k.Height, k.Visible};
}

} // namespace

int FXClass::FindIndex(int x, int y)
{
    // Only switched-on knobs up to LastRowKnob, and pair entries up to LastPairHit, get boxes; the
    // rest keep their default values.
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
    // The current ParTy goes in, and the kind the hit test reports replaces it, so every later
    // handler reads the new kind.
    const FXRules::Hit h = FXRules::FindIndex(x, y, row, pair, ParameterModule::ParTy);
    ParameterModule::ParTy = h.parTy;
    return h.index;
}

ParameterF* FXClass::pressed() const
{
    // DragPar is read from the table that ParTy names; any other ParTy gives null, which makes the
    // drag and press handlers do nothing.
    switch (ParameterModule::ParTy) {
    case ParameterModule::PresetKnob: return knobF(DragPar);
    case ParameterModule::EffectPair: return ParNEH(DragPar);
    default: return nullptr;
    }
}

bool FXClass::Event_MouseDown(int x, int y)
{
    if (findPressed(x, y) < 0)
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

bool FXClass::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    // The wheel runs a fresh hit test at wheelAim's point instead of using DragPar, and it passes
    // that point in panel coordinates, not knob-relative ones.
    const QPoint p = wheelAim(x, y);
    const int i = FindIndex(p.x(), p.y());
    if (i < 0)
        return false;
    switch (ParameterModule::ParTy) {
    case ParameterModule::PresetKnob: return X_MouseWheel(i, p.x(), p.y(), deltaX, deltaY);
    case ParameterModule::EffectPair: return XE_MouseWheel(i, p.x(), p.y(), deltaX, deltaY);
    default: return false;
    }
}

void FXClass::route(int i, int v)
{
    ParameterModule::X_ValueChanged(i, v);
}

// The pair's handlers: the first row's rules on the pair's knob objects, with
// SetValueE and XE_ValueChanged in place of SetValue and the route.

bool FXClass::XE_MouseDown(int i, int /*x*/, int y)
{
    // x is unused: the press is taken only when the pair knob is editable and takesDrag accepts
    // the knob-relative y.
    const ParameterF* k = ParNEH(i);
    return editable(k) && takesDrag(*k, y);
}

void FXClass::XE_MouseDrag(int i, int x, int y)
{
    ParameterF* k = ParNEH(i);
    // With a missing knob, or no value from dragValue, the drag changes nothing.
    const std::optional<int> n = k ? dragValue(*k, x, y) : std::nullopt;
    if (!n)
        return;
    // The new value is shown first and then reported through XE_ValueChanged.
    SetValueE(i, *n, true);
    XE_ValueChanged(i);
}

bool FXClass::XE_MouseWheel(int i, int /*x*/, int /*y*/, int /*deltaX*/, int deltaY)
{
    // With a null knob or no steps nothing changes. The return is false whether or not the knob
    // stepped.
    if (const std::optional<int> s = wheelSteps(ParNEH(i), deltaY))
        IncrementE(i, *s);
    return false;
}

void FXClass::IncrementE(int i, int step)
{
    ParameterF* k = ParNEH(i);
    const std::optional<int> n = k ? stepValue(*k, step) : std::nullopt;
    if (!n)
        return;
    // Value is stored before XE_ValueChanged so the combined report reads the new number; only
    // rotary knobs are then redrawn through SetValueE.
    k->Value = *n;
    XE_ValueChanged(i);
    if (k->CntType == PanelKnobRows::RotaryKnob)
        SetValueE(i, *n, true);
}

void FXClass::XE_ValueChanged(int i)
{
    // FXRules gets the changed knob's value together with both pair values; if any of the three
    // knobs is missing, nothing is reported.
    const ParameterF* k = ParNEH(i);
    const ParameterF* a = ParNEH(FXRules::Attack);
    const ParameterF* d = ParNEH(FXRules::Decay);
    if (k && a && d)
        FXRules::XE_ValueChanged(k->Value, a->Value, d->Value);
}
