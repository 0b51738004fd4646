// Painting side of the knob panel: buffer, frames and value texts.
#include "panels/ui/KnobPanel.h"

#include "app/ui/Pictures.h"
#include "panels/KnobMath.h"
#include "panels/KnobPanelState.h"
#include "panels/ui/PanelPictures.h"

#include <QPainter>

KnobPanel::KnobPanel(QWidget* parent)
    : QWidget(parent)
{
    // Hover positions feed the wheel; the buffer paints everything, including
    // the transparent corners the parent shows through.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Clears the routing module's main-knob registration only while it still points at this panel's
// table, so a table registered since by another panel stays in place.
KnobPanel::~KnobPanel()
{
    if (m_mainSection && ParameterModule::mainKnobs(*m_mainSection) == &ParNSH)
        ParameterModule::setMainKnobs(*m_mainSection, nullptr);
}

void KnobPanel::setMainSection(ParameterModule::MainSection section)
{
    m_mainSection = section;
    ParameterModule::setMainKnobs(section, &ParNSH);
}

void KnobPanel::Event_Open()
{
    // Builds a transparent buffer at the current size, then lets the panel create its knobs; the
    // panels shown end Initialize with InitBack, which draws into this buffer.
    BUFF = PanelPictures::blankBuffer(size());
    Initialize();
}

void KnobPanel::init_BUFF()
{
    // gWidth and gHeight start at 0, so the first paint of a sized panel rebuilds the buffer and
    // background once more; after that, only a resize rebuilds them.
    if (width() == gWidth && height() == gHeight)
        return;
    BUFF = PanelPictures::blankBuffer(size());
    gWidth = width();
    gHeight = height();
    InitBack();
}

void KnobPanel::Event_Paint(QPainter& g)
{
    init_BUFF();
    // Knobs and texts are recomposed over the kept background on every paint, and the whole buffer
    // is copied whatever region was asked for.
    paintContents();
    g.drawImage(0, 0, BUFF);
}

void KnobPanel::paintContents()
{
    for (int i : m_paintOrder)
        Repaint(i, false);
    // Texts after knobs: a strip covers whatever part of a frame reaches into it.
    for (int i : m_paintOrder)
        if (const KnobValue* k = knob(i))
            ParValue(i, k->Caption.toLatin1(), false);
}

void KnobPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Event_Paint(g);
}

void KnobPanel::Repaint(int i, bool refresh)
{
    const KnobValue* k = knob(i);
    if (!k || k->BlockMe)
        return;
    if (k->CntType == KnobValue::RotaryKnob)
        PaintKnob(i, refresh);
}

void KnobPanel::PaintKnob(int i, bool refresh)
{
    if (KnobValue* k = knob(i))
        paintFrame(*k, refresh);
}

void KnobPanel::paintFrame(KnobValue& k, bool refresh)
{
    if (k.BlockMe || !k.Visible)
        return;
    // The frame number is stored on the knob and indexes both picture sets; kn 0 selects the large
    // set.
    k.KnobIndex = KnobMath::FrameIndex(k.Value, k.Min, k.Range);
    const QImage& big = A____A::KNOBimg[size_t(k.KnobIndex)];
    const QImage& pic = k.kn == 0 ? big : A____A::sKNOBimg[size_t(k.KnobIndex)];
    // Small frames stand where a large one would.
    drawBitmap(pic, KnobMath::FrameLeft(k.Left, k.Width, big.width()), k.Top, refresh);
}

void KnobPanel::SetValue(int i, int v, bool refresh)
{
    KnobValue* k = knob(i);
    if (k && showValue(*k, v, refresh))
        valueShown(i);
}

bool KnobPanel::showValue(KnobValue& k, int v, bool refresh)
{
    // Value is always stored, but mValue holds what is shown, so repeating the shown value (40
    // after 40) paints nothing and skips valueShown.
    k.Value = v;
    if (k.Value == k.mValue)
        return false;
    k.mValue = k.Value;
    paintFrame(k, refresh);
    return true;
}

void KnobPanel::ParValue(int i, const QByteArray& text, bool refresh)
{
    if (KnobValue* k = knob(i); k && !valueTextHidden(i, *k))
        paintValueText(*k, text, refresh);
}

bool KnobPanel::valueTextHidden(int i, const KnobValue& /*k*/) const
{
    return KnobPanelState::valueTextOff(i);
}

void KnobPanel::paintValueText(KnobValue& k, const QByteArray& text, bool refresh)
{
    // The caption is kept so that later paints redraw the same text through paintContents.
    k.Caption = QString::fromLatin1(text);
    const int b = KnobMath::ValueBaseline(k.Top, k.Height, k.kn);
    const int top = b - KnobMath::TextStripHeight;
    // The strip picture at its own scale; a box wider than it repeats it.
    PanelPictures::cover(BUFF, PanelPictures::SkinAm(), k.Left, top, k.Width, KnobMath::TextStripHeight);
    {
        // The painter is scoped so it finishes on BUFF before the repaint is requested.
        QPainter g(&BUFF);
        QFont f = m_bghFont;
        f.setPixelSize(12);
        f.setBold(false);
        g.setFont(f);
        g.setPen(Qt::white);
        const int w = g.fontMetrics().horizontalAdvance(k.Caption);
        // Centred with truncation: Width 60 and a text 21 wide start at Left + 19.
        g.drawText(k.Left + int((k.Width - w) / 2.0), b, k.Caption);
    }
    if (refresh)
        reDrawRect(k.Left, top, k.Width, KnobMath::TextStripHeight, false);
}

void KnobPanel::drawBitmap(const QImage& pic, int x, int y, bool refresh)
{
    // A missing frame picture draws and refreshes nothing.
    if (pic.isNull())
        return;
    {
        QPainter g(&BUFF);
        g.drawImage(x, y, pic);
    }
    if (refresh)
        reDrawRect(x, y, pic.width(), pic.height(), false);
}

void KnobPanel::reDrawRect(int x, int y, int w, int h, bool /*erase*/)
{
    // The erase flag is unused; update only schedules a paint of the rectangle, and that paint
    // recomposes every knob and text.
    update(x, y, w, h);
}
