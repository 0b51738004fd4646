#pragma once

#include "app/ui/ElidingLabel.h"

#include <functional>

// A single-line text label drawn over whatever lies below it. The window's
// value and name labels answer clicks and wheel turns; captions answer none.
class CapLabel : public ElidingLabel {
    Q_OBJECT
public:
    explicit CapLabel(QWidget* parent = nullptr);

    // (x, y) in the label's coordinates.
    std::function<void(int x, int y)> onMouseDown;
    // Positive deltas scroll down (toward the user), as the knob panels take them.
    std::function<void(int deltaX, int deltaY)> onMouseWheel;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};
