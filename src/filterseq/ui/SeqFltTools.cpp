// The step editing tools: bar edits, envelope LEDs, rotation and offset bars
// and the line tool. Every write is one parameter change with the flag rule.
#include "filterseq/ui/SeqFlt.h"

#include "filterseq/StepRules.h"
#include "filterseq/ui/HandleBar.h"
#include "filterseq/ui/RubberLine.h"
#include "filterseq/ui/SeqFiltCont.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"

#include <QLabel>

#include <algorithm>

namespace {

// Top edge of the step control in the window; the line tool's points and read-out are placed
// relative to it.
constexpr int SfcTop = 45;

// Step s is parameter 32 + s, so steps 0..31 read GPVal[32..63] and writeStep sends the same
// number.
int stored(int step)
{
    return A____A::GPVal[size_t(32 + step)];
}

void writeStep(int step, int value)
{
    Tarq_Functions_3::SENDTARQPAR(32 + step, value, true);
}

// Where level v of step s lies in the window.
QPoint linePoint(int s, int v)
{
    // Level 0 lies at y 154 and level 100 at y 54, six pixels right of the step's left edge.
    return {StepRules::genLeft(s) + 6, SfcTop + 109 - v};
}

// The read-out grows with its text ("20 : 70") from its left edge.
void setReadout(QLabel* l, const QString& text)
{
    l->setText(text);
    l->resize(std::max(36, l->fontMetrics().horizontalAdvance(text) + 4), 12);
}

bool onHandle(const HandleBar* bar, int x, int y)
{
    // The tested area reaches one pixel past the handle's right and bottom.
    const QRect h = bar->handle();
    // The press point comes relative to the bar; adding the bar's position brings it into the
    // frame of the handle rectangle.
    const int px = bar->x() + x;
    const int py = bar->y() + y;
    return px >= h.left() && px <= h.left() + h.width() && py >= h.top() && py <= h.top() + h.height();
}

} // namespace

void SeqFlt::ParVS(int step, int level)
{
    // Steps outside 0..31 are dropped, so callers may pass any computed step.
    if (step < 0 || step > 31)
        return;
    writeStep(step, StepRules::withLevel(stored(step), level));
}

void SeqFlt::SFC_ValueChanged(int step)
{
    ParVS(step, sfc->Value[size_t(step)]);
}

bool SeqFlt::Gen_MouseDown(int index)
{
    writeStep(index, StepRules::toggledFlag(stored(index)));
    return false;
}

void SeqFlt::placeRotationHandle(int column)
{
    Rectangle1->setHandle({StepRules::genLeft(column) + 5, 170, 8, 6});
}

void SeqFlt::placeOffsetHandle(int value)
{
    Rectangle2->setHandle({749, 46 + 99 - value, 7, 7});
}

bool SeqFlt::Rectangle1_MouseDown(int x, int y)
{
    if (!onHandle(Rectangle1, x, y))
        return false;
    // The drag recomputes every level from this snapshot, never from levels it has already
    // rotated.
    HSMem = sfc->Value;
    HS0Mem = HSValue;
    return true;
}

void SeqFlt::Rectangle1_MouseDrag(int x, int)
{
    const auto c = StepRules::rotationColumn(Rectangle1->x() + x);
    // No column under the pointer, or the same column again, sends nothing; each column change
    // writes all 32 steps once.
    if (!c || *c == HSValue)
        return;
    placeRotationHandle(*c);
    HSValue = *c;
    // Counted from where the handle was pressed, as the offset bar does.
    const int shift = *c - HS0Mem;
    // Pressed at column 3 and dragged to column 5, shift is 2 for every step.
    for (int j = 0; j < 32; ++j)
        ParVS(j, StepRules::rotatedLevel(HSMem, j, shift));
}

bool SeqFlt::Rectangle2_MouseDown(int x, int y)
{
    if (!onHandle(Rectangle2, x, y))
        return false;
    HSMem = sfc->Value;
    HS1Mem = VSValue;
    return true;
}

void SeqFlt::Rectangle2_MouseDrag(int, int y)
{
    const auto v = StepRules::offsetValue(y);
    if (!v || *v == VSValue)
        return;
    // The handle's top is 145 - value, so value 0 puts it at 145.
    placeOffsetHandle(*v);
    VSValue = *v;
    for (int i = 0; i < 32; ++i)
        ParVS(i, StepRules::offsetLevel(HSMem[size_t(i)], *v, HS1Mem));
}

void SeqFlt::SFC_LinePOINT(int step, int level)
{
    // Twenty pixels above where linePoint would put the same level.
    StatV->move(StepRules::genLeft(step), SfcTop + 89 - level);
    setReadout(StatV, QString::number(level));
    StatV->show();
    StatV->raise();
}

void SeqFlt::SFC_LineON(int step, int level)
{
    const QPoint p = linePoint(step, level);
    LineM->setEnds(p, p);
    LineM->show();
    LineM->raise();
    // The starting level, kept for the range the drag's read-out shows.
    xv = level;
    setReadout(StatV, QString::number(level));
    StatV->move(p.x(), p.y());
    StatV->show();
    StatV->raise();
}

void SeqFlt::SFC_LineDRAG(int step, int level)
{
    const QPoint p = linePoint(step, level);
    // The first end stays at the press point.
    LineM->setEnds(LineM->end1(), p);
    const auto [lo, hi] = StepRules::readoutRange(xv, level);
    setReadout(StatV, QStringLiteral("%1 : %2").arg(lo).arg(hi));
    StatV->move(p.x(), p.y() - 20);
}

void SeqFlt::SFC_LineCancel()
{
    LineM->hide();
    StatV->hide();
}

void SeqFlt::SFC_LineOFF()
{
    LineM->hide();
    StatV->hide();
    // The writes come from the control's two recorded end points, and ParVS drops any step out of
    // range.
    for (const auto& [step, level] : StepRules::lineWrites(sfc->XXX1, sfc->YYY1, sfc->XXX2, sfc->YYY2))
        ParVS(step, level);
}
