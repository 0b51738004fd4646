#pragma once

// The seed writer's shared pieces: where the seeds go, the sample values they
// are made of, and the seeds of the inputs added since the first set.

#include <QByteArray>
#include <QString>

namespace Seeds {

void setRoot(const QString& root);
// Writes one seed: root/entry/name.
void put(const char* entry, const QString& name, const QByteArray& data);
// n bytes of a pattern that differs by seed, every bit used.
QByteArray values(int n, int seed);

// The whole-bank receives of both generations.
void receiveSeeds();
// Template, library, playlist, map, converter-bank and OS update files.
void documentSeeds();

} // namespace Seeds
