// Effect panel: knob table, backdrop and painting.
#include "panels/ui/FXClass.h"

#include "app/ui/Pictures.h"
#include "panels/BackdropRules.h"
#include "panels/FXRules.h"
#include "panels/KnobMath.h"
#include "panels/ParameterModule.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/PanelPictures.h"

#include <QPainter>

FXClass::FXClass(bool inTemp, QWidget* parent)
    : KnobPanel(parent)
    , InTemp(inTemp)
{
    resize(inTemp ? 551 : 590, 122);
    m_kind = ParameterModule::PresetKnob;
    Event_Open();
    if (!InTemp)
        ParameterModule::setMainKnobs(ParameterModule::MainSection::Effect, &ParNSH);
}

FXClass::~FXClass()
{
    if (ParameterModule::mainKnobs(ParameterModule::MainSection::Effect) == &ParNSH)
        ParameterModule::setMainKnobs(ParameterModule::MainSection::Effect, nullptr);
}

ParameterF* FXClass::knobF(int i) const
{
    return static_cast<ParameterF*>(ParNSH.at(i));
}

ParameterF* FXClass::ParNEH(int i) const
{
    return static_cast<ParameterF*>(PairTable.at(i));
}

void FXClass::Event_Open()
{
    init_BUFF();
    Initialize();
}

void FXClass::Initialize()
{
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

    for (int k : FXRules::RowOpenOrder) {
        if (k == FXRules::Speed)
            knobF(k)->OpenS(k);
        else
            knobF(k)->Open(k);
    }
    ParNEH(FXRules::Attack)->OpenE(FXRules::Attack);
    ParNEH(FXRules::Decay)->OpenE(FXRules::Decay);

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
    for (int c = 0; c < 3; ++c)
        PanelPictures::drawWell(BUFF, PanelPictures::KnobAMask(), col[size_t(c)] + 5, FXRules::Top);
    // Resonance, volume and stereo width; the speed knob and the pair get
    // their wells when they are shown.
    PanelPictures::drawWell(BUFF, PanelPictures::sKnobAMask(), col[5] - 16, FXRules::Top);
    PanelPictures::drawWell(BUFF, PanelPictures::sKnobAMask(), col[6] - 24, FXRules::Top);
    PanelPictures::drawWell(BUFF, PanelPictures::sKnobAMask(), col[7] - 32, FXRules::Top);

    for (const BackdropRules::Frame& f : BackdropRules::effectPanelFrames(InTemp)) {
        const HostLayout::Rect& r = f.rect;
        if (f.kind == BackdropRules::Frame::Label) {
            Graphics_Module::PunchLabel(BUFF, r.Left, r.Top, r.Width, r.Height);
        } else {
            QPainter g(&BUFF);
            g.drawImage(r.Left, r.Top, Graphics_Module::ComboBack(r.Width, r.Height));
        }
    }
}

void FXClass::paintFrame(ParameterF& k, bool small, bool refresh)
{
    int f = KnobMath::FrameIndex(k.Value, k.Min, k.Range);
    if (f < 0)
        f = 0;
    k.KnobIndex = f;
    const auto& big = A____A::KNOBimg[size_t(f)];
    const auto& pic = small ? A____A::sKNOBimg[size_t(f)] : big;
    // Small frames stand where a large one would, as they always have.
    const int x = KnobMath::FrameLeft(k.Left, k.Width, big.width());
    if (!pic.isNull()) {
        QPainter g(&BUFF);
        g.drawImage(x, k.Top, pic);
    }
    if (refresh)
        reDrawRect(x, k.Top, pic.width(), pic.height(), false);
}

void FXClass::paintText(ParameterF& k, const QByteArray& text, bool refresh)
{
    k.Caption = QString::fromLatin1(text);
    const int b = KnobMath::ValueBaseline(k.Top, k.Height, k.kn);
    const int top = b - KnobMath::TextStripHeight;
    PanelPictures::cover(BUFF, PanelPictures::SkinAm(), k.Left, top, k.Width, KnobMath::TextStripHeight);
    {
        QPainter g(&BUFF);
        QFont f = m_bghFont;
        f.setPixelSize(12);
        g.setFont(f);
        g.setPen(QColor(0xFF, 0xFF, 0xFF));
        const int w = g.fontMetrics().horizontalAdvance(k.Caption);
        g.drawText(k.Left + int((k.Width - w) / 2.0), b, k.Caption);
    }
    if (refresh)
        reDrawRect(k.Left, top, k.Width, KnobMath::TextStripHeight, false);
}

void FXClass::ParValue(int i, const QByteArray& text, bool refresh)
{
    // A hidden knob neither keeps nor shows a text.
    if (ParameterF* k = knobF(i); k && k->Visible)
        paintText(*k, text, refresh);
}

void FXClass::ParValueE(int i, const QByteArray& text, bool refresh)
{
    if (ParameterF* k = ParNEH(i); k && k->Visible)
        paintText(*k, text, refresh);
}

void FXClass::PaintKnob(int i, bool refresh)
{
    ParameterF* k = knobF(i);
    if (!k || k->BlockMe || !k->Visible)
        return;
    paintFrame(*k, k->kn != 0, refresh);
}

void FXClass::PaintKnobE(int i, bool refresh)
{
    ParameterF* k = ParNEH(i);
    if (!k || k->BlockMe || !k->Visible)
        return;
    paintFrame(*k, true, refresh);
}

void FXClass::SetValue(int i, int v, bool refresh)
{
    ParameterF* k = knobF(i);
    if (!k)
        return;
    k->Value = v;
    if (k->Value == k->mValue)
        return;
    if (k->CntType == PanelKnobRows::RotaryKnob) {
        k->mValue = k->Value;
        PaintKnob(i, refresh);
    } else if (k->CntType == 8 || k->CntType == 10) {
        k->mValue = k->Value;
    }
}

void FXClass::SetValueE(int i, int v, bool refresh)
{
    ParameterF* k = ParNEH(i);
    if (!k)
        return;
    k->Value = v;
    if (k->Value == k->mValue)
        return;
    k->mValue = k->Value;
    PaintKnobE(i, refresh);
}

void FXClass::Repaint(int i, bool refresh)
{
    const ParameterF* k = knobF(i);
    if (k && !k->BlockMe && k->Visible && k->CntType == PanelKnobRows::RotaryKnob)
        PaintKnob(i, refresh);
}

void FXClass::RepaintE(int i, bool refresh)
{
    if (const ParameterF* k = ParNEH(i); k && !k->BlockMe)
        PaintKnobE(i, refresh);
}

void FXClass::PaintMe(bool refresh)
{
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
    static constexpr int fixed[] = {FXRules::Volume, FXRules::Mix, FXRules::StereoW,
                                    FXRules::Depth, FXRules::Freq, FXRules::Reso};
    for (int i : fixed)
        Repaint(i, refresh);
    for (int i : fixed)
        if (const ParameterF* k = knobF(i))
            ParValue(i, k->Caption.toLatin1(), refresh);
}

void FXClass::Event_Paint(QPainter& g)
{
    init_BUFF();
    PaintMe(false);
    g.drawImage(0, 0, BUFF);
}

void FXClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Event_Paint(g);
}

void FXClass::reDraw(bool /*erase*/)
{
    update();
}

void FXClass::drawBitmap_WH(Pic pic, int x, int y, int w, int h, bool refresh)
{
    switch (pic) {
    case Pic::KnobAMask: PanelPictures::drawWell(BUFF, PanelPictures::KnobAMask(), x, y); break;
    case Pic::sKnobAMask: PanelPictures::drawWell(BUFF, PanelPictures::sKnobAMask(), x, y); break;
    case Pic::SkinAm: PanelPictures::cover(BUFF, PanelPictures::SkinAm(), x, y, w, h); break;
    }
    if (refresh)
        reDrawRect(x, y, w, h, false);
}

void FXClass::SetVisible(int i, bool shown, bool refresh)
{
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
    if (ParameterF* k = knobF(i))
        k->SetMinMax(min, max);
}

void FXClass::SetMinMaxE(int i, int min, int max)
{
    if (ParameterF* k = ParNEH(i))
        k->SetMinMax(min, max);
}
