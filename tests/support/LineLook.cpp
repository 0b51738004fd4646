/*
 * Sorts a straight run of pixels by how many of them differ from a ground colour: none, all, or
 * only some.
 */
#include "support/LineLook.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool differs(const QColor& a, const QColor& b)
{
    // Alpha is ignored. Against white, (240,240,240) differs (sum 45) but (250,250,250) does not
    // (sum 15).
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24;
}

} // namespace

LineLook lineLook(const QImage& image, QPoint from, QPoint to, const QColor& ground)
{
    const int n = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) + 1;
    // The step is the sign per axis: from (0,5) to (3,5) gives n = 4 and step (1,0), which covers
    // both end pixels.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    int marked = 0;
    for (int i = 0; i < n; ++i)
        if (differs(image.pixelColor(from + i * step), ground))
            ++marked;
    if (marked == 0)
        return LineLook::None;
    // Any mix of marked and unmarked pixels counts as dotted, whatever the pattern.
    return marked == n ? LineLook::Solid : LineLook::Dotted;
}

std::ostream& operator<<(std::ostream& os, LineLook look)
{
    switch (look) {
    case LineLook::None: return os << "no line";
    case LineLook::Solid: return os << "solid line";
    case LineLook::Dotted: return os << "dotted line";
    }
    return os;
}
