#pragma once

// Where a widget paints the small arrows of its pick-list boxes, noted on the
// widget itself, so that a text laid over a box can be kept clear of its arrow.

#include <QList>
#include <QRect>

class QLabel;
class QWidget;

namespace ListArrows {

// The arrows w paints, in its own coordinates; replaces what was noted.
void note(QWidget* w, const QList<QRect>& arrows);
QList<QRect> of(const QWidget* w);

// A label laid over a box of painter ends its contents this far before the
// box's arrow, so that its text stays clear of it.
inline constexpr int Gap = 2;
void keepClear(QLabel* label, const QWidget* painter);
// keepClear for every label among container's children that lies over one of
// painter's arrows; such a label ends a text too long for the rest of its
// box in "..." and shows it whole in its tool tip.
void keepLabelsClear(QWidget* container, const QWidget* painter);

} // namespace ListArrows
