#include "panels/HostLayout.h"

namespace HostLayout {

Rect LMainGeometry::rect(Control c) const
{
    switch (c) {
    case Control::FXC: return {417, 184, 590, 122};
    case Control::FXOClass1: return {728, 308, 279, 102};
    case Control::VarLab: return {708, 206, 131, 16};
    case Control::ParVVV0: return {532, 206, 158, 14};
    case Control::MFXLab9: return {834, 320, 147, 16};
    case Control::MFXLab29: return {769, 385, 120, 16};
    }
    return {};
}

Rect TempFXGeometry::rect(Control c) const
{
    switch (c) {
    case Control::FXC: return {2, 0, 551, 122};
    case Control::VarLab: return {284, 22, 126, 16};
    case Control::ParVVV0: return {108, 22, 158, 14};
    // 6 pixels wider than laid out, to the left: beside its arrow the box
    // holds "Comp > Amp > FX" with room to spare at its left edge.
    case Control::MFXLab9: return {416, 22, 126, 16};
    case Control::FXOClass1:
    case Control::MFXLab29: break;
    }
    return {};
}

Rect mainRect(Control c)
{
    if (const LMainGeometry* g = LMainGeometrySlot::peek())
        return g->rect(c);
    return LMainGeometry{}.rect(c);
}

Rect tempFXRect(Control c)
{
    if (const TempFXGeometry* g = TempFXGeometrySlot::peek())
        return g->rect(c);
    return TempFXGeometry{}.rect(c);
}

} // namespace HostLayout
