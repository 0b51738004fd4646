#pragma once

// Stateless routines that compose the static backgrounds of the editor into
// pictures: panel skins, value-label and caption frames, and the sunken
// pop-up look behind name and model labels.

#include <QImage>
#include <QRect>

namespace Graphics_Module {

// A pick-list box keeps its last pixels clear for its arrow: a text laid over
// the box is set in the rest.
inline constexpr int ArrowRoom = 14;
// What the pop-up look of a w x h box draws of its arrow.
QRect comboArrow(int w, int h);

// Dark rounded box with a grey outline and the small arrow: a label that opens
// a list. Answers where the arrow was drawn, for texts to keep clear of it.
QRect PunchLabel(QImage& pic, int x, int y, int w, int h);
// The same box without the arrow.
void PunchCaption(QImage& pic, int x, int y, int w, int h);
// The pop-up look over (0, 0, w, h) of pic; x and y are not used.
void PunchCombo(QImage& pic, int x, int y, int w, int h);
// A new w x h picture holding the pop-up look with the window's corner colour.
QImage ComboBack(int w, int h);
// Covers pic with the framed skin and rounds its corners through its alpha.
// An absent or empty picture is left alone.
void PunchSkin(QImage& pic);
// Covers pic with band tiles only (pedal and hidden-parameter windows).
void PunchSkinSquare(QImage& pic);

} // namespace Graphics_Module
