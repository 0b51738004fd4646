#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Whole-file writers. The old file stays whole until the new one is complete;
// false means nothing was replaced.
namespace ZZZZZ {

bool Save_File(const QString& path, const QByteArray& data);
// The same for a large file made piece by piece: body writes the data and
// answers false when a write failed.
bool Save_FileWith(const QString& path, const std::function<bool(QIODevice&)>& body);
bool Save_Settings(const QString& path, const QByteArray& data);

} // namespace ZZZZZ
