/*
 * Picks the picture and rectangle drawn when one knob is shown or hidden.
 */
#include "panels/FXVisibility.h"

namespace FXVisibility {

Draw drawFor(Variant variant, bool show, bool templatePanel, const Box& box)
{
    const bool pair = variant == Variant::Pair;
    if (show) {
        const auto well = pair ? FXDrawTarget::Pic::sKnobAMask : FXDrawTarget::Pic::KnobAMask;
        return {well, box.Left + 5, box.Top, box.Width, box.Height};
    }
    const int x = (!pair && templatePanel) ? box.Left + 5 : box.Left;
    // A hidden large knob with box 20,56,60,51 on the main panel gets skin at 20,56, 60 wide and
    // 61 high.
    return {FXDrawTarget::Pic::SkinAm, x, box.Top, box.Width, box.Height + (pair ? 5 : 10)};
}

} // namespace FXVisibility
