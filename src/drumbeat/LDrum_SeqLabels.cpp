// The drum-beat formatters: each shows one stored value of GSVal.
#include "drumbeat/LDrum_Seq.h"

#include "drumbeat/LSeqGeometry.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "panels/MainClassView.h"
#include "panels/SeqSendRules.h"
#include "protocol/A____A.h"

namespace LDrum_Seq {

namespace {

// get() creates the window when it is missing, so any formatter can build it; the result is
// nullptr only while the window has no knob panel.
SeqClassView* panel()
{
    auto* w = LSeqSlot::get();
    return w ? w->SeqC() : nullptr;
}

QByteArray text(int n)
{
    return QByteArray::number(n);
}

// A table entry, or nothing past its end.
template <typename Table> QByteArray entry(const Table& t, int i)
{
    // An index below 0 or at or past the table's size gives an empty caption instead of a read
    // past the end.
    return i >= 0 && i < int(t.size()) ? t[size_t(i)] : QByteArray();
}

} // namespace

void SeqVol_Lab()
{
    SP = text(A____A::GSVal[0]);
    if (auto* c = panel()) {
        // The knob is moved only while GONOT is set, that is during a display such as DISPLAY_SEQ;
        // the caption is always rewritten.
        if (A____A::GONOT)
            c->SetValueQ(0, A____A::GSVal[0], true);
        c->ParValueQ(0, SP, true);
    }
}

void SeqDF_Lab()
{
    // ShowSend splits the stored value into a bank LED, a range maximum and the amount shown; a
    // negative bank or maximum leaves that part of the panel as it was.
    const SeqSendRules::Shown s = SeqSendRules::ShowSend(A____A::GSVal[1]);
    SeqClassView* c = panel();
    if (c && s.bank >= 0)
        c->ParLedQSet(s.bank, true);
    if (c && s.max >= 0)
        c->SetMinMaxQ(1, 0, s.max);
    SP = text(s.amount);
    if (c) {
        c->SetValueQ(1, s.amount, true);
        c->ParValueQ(1, SP, true);
    }
}

void Seq2TrDst_Lab()
{
    const int v = A____A::GSVal[2];
    SeqClassView* c = panel();
    if (!c)
        return;
    // Worked values: 1 shows TRB-0, 10 TRB-90, 11 DST-0, 20 DST-90. A value above 20 leaves the
    // caption unchanged, though the knob still moves under GONOT.
    if (v == 0)
        c->ParValueQ(2, "OFF", true);
    else if (v >= 1 && v <= 10)
        c->ParValueQ(2, "TRB-" + text((v - 1) * 10), true);
    else if (v >= 11 && v <= 20)
        c->ParValueQ(2, "DST-" + text((v - 11) * 10), true);
    if (A____A::GONOT)
        c->SetValueQ(2, v, true);
}

void SeqTmB_Lab()
{
    SP = entry(A____A::lab_TB, A____A::GSVal[3]);
    if (auto* c = panel()) {
        if (A____A::GONOT)
            c->SetValueQ(3, A____A::GSVal[3], true);
        c->ParValueQ(3, SP, true);
    }
}

void SeqSampLev_Lab(int p)
{
    if (p < 4 || p > 7)
        return;
    const int v = A____A::GSVal[size_t(p)];
    // The low decimal digit is the level and the tens are the sample number: v = 57 gives level 7
    // and sample 5. Both tables are updated even with no window.
    const int level = v % 10;
    LSeqView* w = LSeqSlot::get();
    if (w)
        w->ParLevSlid(p, level);
    A____A::LSeqParSV[size_t(p)] = level;
    A____A::GSSVal[size_t(p)] = v / 10;
    // A sample number past the table's end (a byte of 110 or more) has no name.
    if (w)
        w->setSampleName(p, entry(A____A::lab_SAM[size_t(p - 4)], v / 10));
}

void SeqBpm_Lab()
{
    const int v = A____A::GSVal[8];
    // Nothing is shown for a tempo below 30, or while GMVal[8] is not 1.
    if (v < 30 || A____A::GMVal[8] != 1)
        return;
    const QByteArray t = text(v) + " BPM";
    if (auto* mc = mainPanel()) {
        mc->ParValueM(2, t, true);
        mc->SetValueM(2, v, true);
    }
    // Only a window that exists: the tempo never builds the drum beat window.
    if (A____A::SeqL_Win > 0)
        if (auto* w = LSeqSlot::peek())
            if (auto* c = w->SeqC()) {
                c->ParValueQ(8, t, true);
                c->SetValueQ(8, v, true);
            }
}

void SeqSteps_Lab(int p)
{
    if (p < 12 || p > 43)
        return;
    const int s = p - 12;
    const int v = A____A::GSVal[size_t(p)];
    for (int k = 0; k < 4; ++k)
        A____A::DMVal[size_t(s)][size_t(k)] = (v >> (2 * k)) & 3;
    LSeqView* w = LSeqSlot::get();
    if (!w)
        return;
    for (int k = 0; k < 4; ++k) {
        const int level = A____A::DMVal[size_t(s)][size_t(k)];
        // The level picks its row offset through SeqMap and SeqLimY. A level of 0 hides the LED
        // but still places it.
        const int row = A____A::SeqLimY[size_t(A____A::SeqMap[size_t(level)])];
        w->placeStepLed(k, s, level > 0, LSeqGeometry::ledTop(k, row));
    }
}

} // namespace LDrum_Seq
