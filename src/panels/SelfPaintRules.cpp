/*
 * Computes the tempo frame rectangle in panel coordinates from caption rectangles given in host
 * coordinates.
 */
#include "panels/SelfPaintRules.h"

namespace SelfPaintRules {

QRect TempoFrame(const QRect& panel, const QRect& tempoCaption, const QRect& presetCaption)
{
    const int left = tempoCaption.left() - panel.left();
    const int top = tempoCaption.top() - panel.top();
    const int width = presetCaption.left() + presetCaption.width() - tempoCaption.left();
    // Same margin above and below: e.g. panel height 90 and top 8 give height 74.
    const int height = panel.height() - 2 * top;
    return QRect(left, top, width, height);
}

} // namespace SelfPaintRules
