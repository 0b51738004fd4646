#pragma once

// The pictures the drawing routines and panels know by file name, on top of
// the shell's shared picture cache: loaded the first time they are asked for,
// then shared. A missing file gives a null picture, which the routines skip.

#include <QImage>
#include <QString>

namespace NamedPictures {

QImage opaque(const QString& file);
// White pixels become transparent (the arrows).
QImage whiteClear(const QString& file);
// The picture as a grey mask (black keeps, white clears), for skin corners.
const QImage& mask(const QString& file);

} // namespace NamedPictures
