/*
 * The effect panel's hit test and the send path of its attack/decay pair, with no drawing.
 */
#include "panels/FXRules.h"

#include "panels/KnobMath.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"

namespace FXRules {

namespace {
bool holds(const std::optional<Box>& b, int x, int y)
{
    return b && KnobMath::InBox(b->Left, b->Top, b->Width, b->Height, x, y);
}
} // namespace

Hit FindIndex(int x, int y, const RowBoxes& row, const PairBoxes& pair, int parTy)
{
    Hit h{-1, parTy};
    for (int k = 0; k <= LastRowKnob; ++k) {
        if (!holds(row[k], x, y))
            continue;
        // A hidden knob is kept as the answer but the search goes on, so a later row knob or any
        // pair element under the point replaces it.
        h = {k, 0};
        if (row[k]->Visible)
            return h;
    }
    for (int k = 0; k <= LastPairHit; ++k) {
        if (holds(pair[k], x, y))
            h = {k, 1};
    }
    return h;
}

void XE_ValueChanged(int changedDigit, int attack, int decay)
{
    if (A____A::GONOT)
        return;
    A____A::ValTab = changedDigit;
    // Attack 3 and decay 7 send 37.
    Tarq_Functions_3::SENDTARQPAR(Speed, PairValue(attack, decay), true);
}

} // namespace FXRules
