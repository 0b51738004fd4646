#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writers. The old file stays whole until the new one is complete;
// false means nothing was replaced.
namespace ZZZZZ {

bool Save_File(const QString& path, const QByteArray& data);
bool Save_Settings(const QString& path, const QByteArray& data);

} // namespace ZZZZZ
