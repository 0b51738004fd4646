// Effect type, variation, mix and the three readings of parameter 4.

#include "params/Captions.h"
#include "params/FormatterHosts.h"
#include "params/LabelLookup.h"
#include "params/ParameterMap.h"
#include "params/SharedCaption.h"
#include "params/Tarq_Functions_3.h"
#include "params/VariationTables.h"
#include "protocol/A____A.h"

#include <initializer_list>

namespace Tarq_Functions_3 {

using Tarq_Functions_2::PAR_CAP;
using namespace Hosts;

namespace {

// The type is read fresh on each call, so every caller sees the preset's current value; par gives
// 0 for numbers outside 0..63.
int fxType() { return par(PresetPar::FxType); }
int fxVariation() { return par(PresetPar::FxVariation); }

// The captions "Speed", "Attack", "Decay" on both windows.
void showKindCaptions(bool speed, bool pair)
{
    // Caption 0 is "Speed", and 1 and 2 are the attack and decay pair. Only the main window is
    // touched here; the template's captions go through showTemplateKindCaptions.
    if (auto* w = lMain()) {
        w->setParLFXVisible(0, speed);
        w->setParLFXVisible(1, pair);
        w->setParLFXVisible(2, pair);
    }
}

// w must not be null; each caller gets it from a checked tempFX().
void showTemplateKindCaptions(TempFXView* w, bool speed, bool pair)
{
    w->setParLFXVisible(0, speed);
    w->setParLFXVisible(1, pair);
    w->setParLFXVisible(2, pair);
}

// A closed main window counts as not shown, so the callers then repaint the template's knobs
// anyway.
bool mainCaptionShown(int index)
{
    auto* w = lMain();
    return w && w->isParLFXVisible(index);
}

} // namespace

void showVariation()
{
    // The name is built once and shown on both windows; the template gets it only while it is
    // open.
    const QByteArray name = varName(fxType(), fxVariation());
    if (auto* w = lMain())
        w->setVarLab(name);
    if (auto* w = tempFX())
        w->setVarLab(name);
}

void variationKindStep()
{
    // Speed, attack-and-decay and no-speed variations each reshape knob 4 or the pair; an unnamed
    // one leaves the panels untouched.
    switch (variationKind(fxType(), fxVariation())) {
    case VariationKind::Speed: FX_Speed_Lab_3(); break;
    case VariationKind::AttackDecay: FX_Env_Lab_3(); break;
    case VariationKind::NoSpeed: FX_None_3(); break;
    case VariationKind::None: break; // unnamed variation: keep what is shown
    }
}

void FX_Type_Lab_3()
{
    // The knobs and captions are switched to the variation's kind before the type and variation
    // names are written.
    variationKindStep();
    const QByteArray variation = varName(fxType(), fxVariation());
    const QByteArray type = labelAt(A____A::lab_FX3, fxType());
    if (auto* w = lMain()) {
        w->setVarLab(variation);
        w->setParVVV(0, type);
    }
    if (auto* w = tempFX()) {
        w->setVarLab(variation);
        w->setParVVV(0, type);
    }
}

void FX_Mix_Lab_3()
{
    const int m = par(PresetPar::FxMix);
    PAR_CAP = Captions::mix(m);
    // 255 means the mix is not used: the knob goes away.
    for (FXClassView* p : {mainFXC(), tempFXC()}) {
        if (!p)
            continue;
        // With 255 the knob is hidden, but its text "---" and value 255 are still stored, so the
        // knob shows them if it comes back.
        p->SetVisible(2, m != 255, true);
        p->ParValue(2, PAR_CAP, true);
        p->SetValue(2, m, true);
    }
}

void FX_Speed_Lab_3()
{
    const int v = par(PresetPar::FxSpeed);
    PAR_CAP = Captions::speed(v);
    // The knob is repainted only when it comes back from another kind.
    const bool wasShown = mainCaptionShown(0);
    auto setKnob = [v](FXClassView* p) {
        p->SetVisibleE(0, false, true);
        p->SetVisibleE(1, false, true);
        p->SetVisible(4, true, true);
        // The range is set before the value, so a note value up to 115 is not clamped to the old
        // range.
        p->SetMinMax(4, 0, 115);
        p->SetValue(4, v, true);
    };
    auto* main = mainFXC();
    if (main)
        setKnob(main);
    showKindCaptions(true, false);
    if (main) {
        main->ParValue(4, PAR_CAP, true);
        if (!wasShown)
            main->Repaint(4, true);
    }
    if (auto* w = tempFX()) {
        auto* t = w->FXC();
        if (t)
            setKnob(t);
        showTemplateKindCaptions(w, true, false);
        if (t) {
            t->ParValue(4, PAR_CAP, true);
            if (!wasShown)
                t->Repaint(4, true);
        }
    }
}

void FX_Env_Lab_3()
{
    const int v = par(PresetPar::FxSpeed);
    auto* main = mainFXC();
    if (main) {
        main->SetVisible(4, false, true);
        main->SetVisibleE(0, true, true);
        main->SetVisibleE(1, true, true);
    }
    if (auto* w = lMain())
        w->setParLFXVisible(0, false);
    // Read after caption 0 is hidden but before the pair's captions are shown, so it tells whether
    // the pair was already visible.
    const bool wasShown = mainCaptionShown(1);
    if (auto* w = lMain()) {
        w->setParLFXVisible(1, true);
        w->setParLFXVisible(2, true);
    }
    // A value of 37 gives attack 3 and decay 7, and each lands on its own 0..9 knob.
    const Captions::AttackDecay ad = Captions::attackDecay(v);
    PAR_CAP = ad.text;
    auto setPair = [&ad, wasShown](FXClassView* p) {
        p->ParValueE(0, ad.attack, true);
        p->ParValueE(1, ad.decay, true);
        // The ranges are set before the values, so each digit lands inside 0..9 whatever range the
        // knobs had before.
        p->SetMinMaxE(0, 0, 9);
        p->SetMinMaxE(1, 0, 9);
        p->SetValueE(0, ad.attack.toInt(), true);
        p->SetValueE(1, ad.decay.toInt(), true);
        if (!wasShown) {
            p->RepaintE(0, true);
            p->RepaintE(1, true);
        }
    };
    if (main)
        setPair(main);
    if (auto* w = tempFX()) {
        auto* t = w->FXC();
        if (t) {
            t->SetVisible(4, false, true);
            t->SetVisibleE(0, true, true);
            t->SetVisibleE(1, true, true);
        }
        // The template's panel is reshaped like the main one, and then its captions are set to the
        // pair.
        showTemplateKindCaptions(w, false, true);
        if (t)
            setPair(t);
    }
}

void FX_None_3()
{
    // Hides knob 4 and both pair knobs, whichever kind was shown before.
    auto hideAll = [](FXClassView* p) {
        p->SetVisible(4, false, true);
        p->SetVisibleE(0, false, true);
        p->SetVisibleE(1, false, true);
    };
    auto* main = mainFXC();
    if (main)
        hideAll(main);
    showKindCaptions(false, false);
    // The panel is redrawn once after all the knobs and captions are hidden, rather than
    // repainting knob by knob.
    if (main)
        main->reDraw(false);
    if (auto* w = tempFX()) {
        auto* t = w->FXC();
        if (t)
            hideAll(t);
        showTemplateKindCaptions(w, false, false);
        if (t)
            t->reDraw(false);
    }
}

} // namespace Tarq_Functions_3
