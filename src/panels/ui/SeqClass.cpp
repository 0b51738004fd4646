/*
 * The drum-beat panel builds its rotary knobs from the sequence knob table over a punched skin
 * with knob wells, and the drum-beat formatters drive it through the SeqClassView calls, which
 * forward to the shared knob mechanism. The constructor fixes the size, the scanned knob range,
 * the knob kind and the paint order before Event_Open, and Initialize must then run to create the
 * knobs and the background. ParLedQVal keeps the LED bank across paints, so paintContents can
 * redraw the LEDs from stored state. Clicks on the bank captions go through SeqSendRules, which
 * decides whether anything is sent.
 */
#include "panels/ui/SeqClass.h"

#include "app/ui/Pictures.h"
#include "drumbeat/LDrum_Seq.h"
#include "panels/ParameterModule.h"
#include "panels/ParameterXS.h"
#include "panels/SelfPaintRules.h"
#include "panels/SelfPaintTables.h"
#include "panels/SeqSendRules.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/NamedPictures.h"
#include "protocol/A____A.h"

#include <QApplication>
#include <QPainter>

SeqClass::SeqClass(QWidget* parent)
    : SelfPaintPanel(parent)
{
    resize(PanelWidth, PanelHeight);
    m_scanFirst = 0;
    m_scanLast = 8;
    m_kind = ParameterModule::DrumSeqKnob;
    // The paint order lists just the knobs the window shows: volume, send, treble or distortion,
    // time base and tempo.
    m_paintOrder = {0, 1, 2, 3, 8};
    Event_Open();
}

void SeqClass::Initialize()
{
    makeKnobs<ParameterXS>(SelfPaintTables::SeqKnobs(ParameterModule::Kn_Col));
    InitBack();
}

void SeqClass::InitBack()
{
    Graphics_Module::PunchSkin(BUFF);
    m_bghFont = QApplication::font();
    QPainter g(&BUFF);
    const QImage well = NamedPictures::opaque("KnobAMask.bmp");
    // Wells go under columns 0 and 2 to 5 of the shared column table, each 5 pixels right of its
    // column's x, all on one row.
    for (int k : {0, 2, 3, 4, 5})
        g.drawImage(ParameterModule::Kn_Col[size_t(k)] + 5, SelfPaintRules::SeqWellRow, well);
}

void SeqClass::paintContents()
{
    SelfPaintPanel::paintContents();
    // The base paint draws the knobs first, then the LEDs go on top from ParLedQVal, with false so
    // no further refresh is asked for.
    ParLedQSet(ParLedQVal, false);
}

void SeqClass::SetValueQ(int knob, int value, bool refresh)
{
    SetValue(knob, value, refresh);
}

void SeqClass::SetMinMaxQ(int knob, int min, int max)
{
    KnobValue* k = ParNSH.at(knob);
    if (!k)
        return;
    // Range is read before SetMinMax, because comparing it afterwards is the only way to tell that
    // the range moved.
    const float before = k->Range;
    k->SetMinMax(min, max);
    // The same amount stands elsewhere on a new range (reverb 30 to delay 30),
    // and the SetValue that follows skips an unchanged value: redraw here.
    if (k->Range != before && k->mValue != KnobValue::NothingShown)
        PaintKnob(knob, true);
}

void SeqClass::ParValueQ(int knob, const QByteArray& text, bool refresh)
{
    ParValue(knob, text, refresh);
}

void SeqClass::ParLedQSet(int bank, bool refresh)
{
    ParLedQVal = bank;
    // The bank is stored even when out of range, but then nothing is drawn and the LEDs keep their
    // last look.
    if (bank < SeqSendRules::Delay || bank > SeqSendRules::Reverb)
        return;
    // Exactly one LED in the Delay..Reverb span gets image 1 and every other one gets image 0.
    for (int b = SeqSendRules::Delay; b <= SeqSendRules::Reverb; ++b)
        drawBitmap(A____A::iLedG[b == bank ? 1 : 0], SeqSendRules::LedX, SeqSendRules::LedY(b), refresh);
}

void SeqClass::ParQLed_Click(int bank)
{
    // ClickSend builds the value from the bank and GSVal[1]; an empty result sends nothing to the
    // sequence.
    if (const auto v = SeqSendRules::ClickSend(bank, A____A::GSVal[1]))
        LDrum_Seq::SENDTARQSEQ(1, *v, true);
}

void SeqClass::route(int i, int v)
{
    // Knob moves leave the panel here, with the knob index and the new value.
    ParameterModule::XQ_ValueChanged(i, v);
}
