#pragma once

// What the effect panel and the effect-order backdrop draw behind the host
// window's labels: the frame of a clickable value label, the box of the
// effect-type pick list, and the backdrop's separator line.

#include "panels/HostLayout.h"

#include <QtGlobal>
#include <vector>

namespace BackdropRules {

struct Frame {
    enum Kind {
        Label,  // a value label that opens a pick list
        Combo,  // the effect-type pick-list box, 20 rows high, 3 pixels round the label
    } kind;
    HostLayout::Rect rect;  // in the panel's coordinates
    bool operator==(const Frame&) const = default;
};

// The effect panel's frames: the variation label and the type box; on the
// template window's panel (inTemp) also the effect-order label, which in the
// main window stands on the backdrop. The host is chosen by inTemp alone.
std::vector<Frame> effectPanelFrames(bool inTemp);

// The backdrop's frames: effect order and foot-switch function.
std::vector<Frame> orderBackdropFrames();

struct Line {
    int x1;
    int y1;
    int x2;
    int y2;
    quint32 rgb;
    bool operator==(const Line&) const = default;
};

// The two-coloured separator under the effect-order row of a backdrop of the
// given width: from 5 pixels in to 20 pixels before the right edge.
std::vector<Line> separator(int width);

} // namespace BackdropRules
