#pragma once

// Where the host windows put the effect panel, the effect-order backdrop and
// the value labels those draw frames behind, in window coordinates. A host
// window that moves them registers its own answers; otherwise the windows'
// standard layout holds.

#include "protocol/ViewSlot.h"

namespace HostLayout {

struct Rect {
    int Left;
    int Top;
    int Width;
    int Height;
    bool operator==(const Rect&) const = default;
};

enum class Control {
    FXC,       // the effect panel
    FXOClass1, // the effect-order backdrop (main window only)
    VarLab,    // effect variation
    ParVVV0,   // effect type
    MFXLab9,   // effect order
    MFXLab29,  // the effect's foot-switch function (main window only)
};

// The main window's answers.
class LMainGeometry {
public:
    virtual ~LMainGeometry() = default;
    virtual Rect rect(Control c) const;
};

// The effect template window's answers.
class TempFXGeometry {
public:
    virtual ~TempFXGeometry() = default;
    virtual Rect rect(Control c) const;
};

using LMainGeometrySlot = ViewSlot<LMainGeometry>;
using TempFXGeometrySlot = ViewSlot<TempFXGeometry>;

// The registered answer, or the standard layout.
Rect mainRect(Control c);
Rect tempFXRect(Control c);

// A rectangle of the window moved into the coordinates of a control at origin.
inline Rect relativeTo(const Rect& r, const Rect& origin)
{
    return {r.Left - origin.Left, r.Top - origin.Top, r.Width, r.Height};
}

} // namespace HostLayout
