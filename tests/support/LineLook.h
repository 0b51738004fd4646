#pragma once

// What a straight run of pixels of a grabbed list shows, judged against the
// ground colour of its cells: no line, a solid line or a dotted one.

#include <QColor>
#include <QImage>
#include <QPoint>

#include <ostream>

enum class LineLook { None, Solid, Dotted };

// from and to lie on one row or one column of the image.
LineLook lineLook(const QImage& image, QPoint from, QPoint to, const QColor& ground);

std::ostream& operator<<(std::ostream& os, LineLook look);
