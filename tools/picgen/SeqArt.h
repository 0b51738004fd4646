#pragma once

#include <QDir>
#include <QImage>

// The filter sequencer's pictures: the level bar that slides up and down in
// each step's cell, and the pen cursor of draw mode and the handles.
namespace SeqArt {

QImage bar();
QImage pen();

bool write(const QDir& dir);

} // namespace SeqArt
