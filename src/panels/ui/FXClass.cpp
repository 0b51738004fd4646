// Effect panel: knob table, backdrop and painting.
#include "panels/ui/FXClass.h"

#include "panels/BackdropRules.h"
#include "panels/FXRules.h"
#include "panels/ParameterModule.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/ListArrows.h"
#include "panels/ui/PanelPictures.h"

#include <QPainter>

// Unlike the other panels, no scan range or paint order is set here. The Event_Open called is
// FXClass's own, and it builds the knobs and the background.
FXClass::FXClass(bool inTemp, QWidget* parent)
    : KnobPanel(parent)
    , InTemp(inTemp)
{
    resize(inTemp ? 551 : 590, 122);
    m_kind = ParameterModule::PresetKnob;
    Event_Open();
    if (!InTemp)
        setMainSection(ParameterModule::MainSection::Effect);
}

// The cast relies on every ParNSH entry having been made by create<ParameterF> in Initialize; a
// null entry stays null after the cast.
ParameterF* FXClass::knobF(int i) const
{
    return static_cast<ParameterF*>(ParNSH.at(i));
}

ParameterF* FXClass::ParNEH(int i) const
{
    return static_cast<ParameterF*>(PairTable.at(i));
}

// init_BUFF runs first, because Initialize ends in InitBack, which paints into BUFF.
void FXClass::Event_Open()
{
    init_BUFF();
    Initialize();
}

void FXClass::Initialize()
{
    // Copies one table row into a knob. Both tables use this lambda, so a row knob and a pair knob
    // differ only in their row data and the table that holds them; panel links each knob back to
    // this panel.
    auto configure = [this](ParameterF& k, const PanelKnobRow& r) {
        k.Left = PanelKnobRows::Left(r);
        k.Top = r.Top;
        k.Width = r.Width;
        k.Height = r.Height;
        k.Min = PanelKnobRows::KnobMin;
        k.Max = r.Max;
        k.CntType = PanelKnobRows::RotaryKnob;
        k.offset = r.offset;
        k.Param = r.Param;
        k.kn = r.kn;
        k.panel = this;
    };
    for (const PanelKnobRow& r : FXRules::RowKnobs)
        configure(ParNSH.create<ParameterF>(r.knob), r);
    for (const PanelKnobRow& r : FXRules::PairKnobs)
        configure(PairTable.create<ParameterF>(r.knob), r);

    // The speed knob is opened with OpenS and every other row knob with Open; the two pair knobs
    // use OpenE below.
    for (int k : FXRules::RowOpenOrder) {
        if (k == FXRules::Speed)
            knobF(k)->OpenS(k);
        else
            knobF(k)->Open(k);
    }
    ParNEH(FXRules::Attack)->OpenE(FXRules::Attack);
    ParNEH(FXRules::Decay)->OpenE(FXRules::Decay);

    // Knobs are switched on only after all of them, pair included, have been opened.
    for (int k : FXRules::RowOpenOrder)
        ParNSH.setOn(k, true);
    PairTable.setOn(FXRules::Attack, true);
    PairTable.setOn(FXRules::Decay, true);
    InitBack();
}

void FXClass::InitBack()
{
    Graphics_Module::PunchSkin(BUFF);
    const auto& col = ParameterModule::Kn_Col;
    // Large wells under the first three columns, 5 pixels right of each column.
    for (int c = 0; c < 3; ++c)
        PanelPictures::drawWell(BUFF, PanelPictures::KnobAMask(), col[size_t(c)] + 5, FXRules::Top);
    // Resonance, volume and stereo width; the speed knob and the pair get
    // their wells when they are shown.
    PanelPictures::drawWell(BUFF, PanelPictures::sKnobAMask(), col[5] - 16, FXRules::Top);
    PanelPictures::drawWell(BUFF, PanelPictures::sKnobAMask(), col[6] - 24, FXRules::Top);
    PanelPictures::drawWell(BUFF, PanelPictures::sKnobAMask(), col[7] - 32, FXRules::Top);

    QList<QRect> arrows;
    // A Label frame is punched with its own arrow. Any other frame gets a combo background, with
    // the combo arrow moved to the frame's origin. All arrow rectangles are registered together.
    for (const BackdropRules::Frame& f : BackdropRules::effectPanelFrames(InTemp)) {
        const HostLayout::Rect& r = f.rect;
        if (f.kind == BackdropRules::Frame::Label) {
            arrows << Graphics_Module::PunchLabel(BUFF, r.Left, r.Top, r.Width, r.Height);
        } else {
            // The painter is scoped to this branch so it is gone before the next PunchLabel paints
            // BUFF.
            QPainter g(&BUFF);
            g.drawImage(r.Left, r.Top, Graphics_Module::ComboBack(r.Width, r.Height));
            arrows << Graphics_Module::comboArrow(r.Width, r.Height).translated(r.Left, r.Top);
        }
    }
    ListArrows::note(this, arrows);
}

void FXClass::ParValue(int i, const QByteArray& text, bool refresh)
{
    KnobPanel::ParValue(i, text, refresh);
}

void FXClass::ParValueE(int i, const QByteArray& text, bool refresh)
{
    // Text is written only for a pair knob that exists and, by valueTextHidden, is visible.
    if (ParameterF* k = ParNEH(i); k && !valueTextHidden(i, *k))
        paintValueText(*k, text, refresh);
}

bool FXClass::valueTextHidden(int /*i*/, const KnobValue& k) const
{
    // Ignores the index: visibility alone decides.
    return !k.Visible;
}

void FXClass::PaintKnobE(int i, bool refresh)
{
    if (ParameterF* k = ParNEH(i))
        paintFrame(*k, refresh);
}

void FXClass::SetValue(int i, int v, bool refresh)
{
    KnobPanel::SetValue(i, v, refresh);
}

void FXClass::SetValueE(int i, int v, bool refresh)
{
    if (ParameterF* k = ParNEH(i))
        showValue(*k, v, refresh);
}

void FXClass::Repaint(int i, bool refresh)
{
    KnobPanel::Repaint(i, refresh);
}

void FXClass::RepaintE(int i, bool refresh)
{
    PaintKnobE(i, refresh);
}

void FXClass::PaintMe(bool refresh)
{
    // The speed knob and the pair share one place, so each is drawn only when visible, the speed
    // knob first. Decay is painted whenever attack is visible, and its text still passes
    // ParValueE's own visibility check.
    if (ParameterF* s = knobF(FXRules::Speed); s && s->Visible) {
        Repaint(FXRules::Speed, refresh);
        ParValue(FXRules::Speed, s->Caption.toLatin1(), refresh);
    }
    if (ParameterF* a = ParNEH(FXRules::Attack); a && a->Visible) {
        RepaintE(FXRules::Attack, refresh);
        RepaintE(FXRules::Decay, refresh);
        ParValueE(FXRules::Attack, a->Caption.toLatin1(), refresh);
        if (ParameterF* d = ParNEH(FXRules::Decay))
            ParValueE(FXRules::Decay, d->Caption.toLatin1(), refresh);
    }
    // The six fixed knobs: all frames are painted first, then all texts, with each Caption
    // converted to Latin-1.
    static constexpr int fixed[] = {FXRules::Volume, FXRules::Mix, FXRules::StereoW,
                                    FXRules::Depth, FXRules::Freq, FXRules::Reso};
    for (int i : fixed)
        Repaint(i, refresh);
    for (int i : fixed)
        if (const ParameterF* k = knobF(i))
            ParValue(i, k->Caption.toLatin1(), refresh);
}

void FXClass::reDraw(bool /*erase*/)
{
    // The erase flag is ignored; the whole widget is scheduled for repainting.
    update();
}

void FXClass::drawBitmap_WH(Pic pic, int x, int y, int w, int h, bool refresh)
{
    switch (pic) {
    // The wells ignore w and h; only SkinAm uses them, to cover the rectangle. With refresh, only
    // that rectangle is redrawn.
    case Pic::KnobAMask: PanelPictures::drawWell(BUFF, PanelPictures::KnobAMask(), x, y); break;
    case Pic::sKnobAMask: PanelPictures::drawWell(BUFF, PanelPictures::sKnobAMask(), x, y); break;
    case Pic::SkinAm: PanelPictures::cover(BUFF, PanelPictures::SkinAm(), x, y, w, h); break;
    }
    if (refresh)
        reDrawRect(x, y, w, h, false);
}

void FXClass::SetVisible(int i, bool shown, bool refresh)
{
    // The main panel uses the knob's main-window operation and the template panel the TM variant;
    // an index with no knob is skipped.
    if (ParameterF* k = knobF(i))
        InTemp ? k->SetVisibleTM(shown, refresh) : k->SetVisible(shown, refresh);
}

void FXClass::SetVisibleE(int i, bool shown, bool refresh)
{
    if (ParameterF* k = ParNEH(i))
        InTemp ? k->SetVisibleETM(shown, refresh) : k->SetVisibleE(shown, refresh);
}

void FXClass::SetMinMax(int i, int min, int max)
{
    // The limits are passed to the knob unchanged; a missing knob is skipped.
    if (ParameterF* k = knobF(i))
        k->SetMinMax(min, max);
}

void FXClass::SetMinMaxE(int i, int min, int max)
{
    if (ParameterF* k = ParNEH(i))
        k->SetMinMax(min, max);
}
