/*
 * Builds the frames and separator lines drawn behind host-window labels, taking each rectangle
 * from HostLayout and moving it into the panel's or backdrop's own coordinates.
 */
#include "panels/BackdropRules.h"

namespace BackdropRules {

using HostLayout::Control;
using HostLayout::Rect;

namespace {
Frame combo(const Rect& label)
{
    // With the standard main layout, the type label lands at 115,22 (532-417, 206-184), so its box
    // sits at 112,19, 158 wide and 20 high.
    return {Frame::Combo, {label.Left - 3, label.Top - 3, label.Width, 20}};
}
} // namespace

std::vector<Frame> effectPanelFrames(bool inTemp)
{
    auto in = [inTemp](Control c) {
        const Rect panel = inTemp ? HostLayout::tempFXRect(Control::FXC) : HostLayout::mainRect(Control::FXC);
        const Rect r = inTemp ? HostLayout::tempFXRect(c) : HostLayout::mainRect(c);
        return HostLayout::relativeTo(r, panel);
    };
    std::vector<Frame> f{{Frame::Label, in(Control::VarLab)}};
    if (inTemp)
        f.push_back({Frame::Label, in(Control::MFXLab9)});
    f.push_back(combo(in(Control::ParVVV0)));
    return f;
}

std::vector<Frame> orderBackdropFrames()
{
    const Rect origin = HostLayout::mainRect(Control::FXOClass1);
    return {
        {Frame::Label, HostLayout::relativeTo(HostLayout::mainRect(Control::MFXLab9), origin)},
        {Frame::Label, HostLayout::relativeTo(HostLayout::mainRect(Control::MFXLab29), origin)},
    };
}

std::vector<Line> separator(int width)
{
    // For a backdrop 279 wide, both lines run from x 5 to 259, the second one row below the first.
    return {
        {5, 33, width - 20, 33, 0xC0C0C0},
        {5, 34, width - 20, 34, 0x0080FF},
    };
}

} // namespace BackdropRules
