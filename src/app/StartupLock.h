#pragma once

// The start-up's hold on the preferences folder, and what the user is told
// or asked when another editor may hold it.

#include "app/EditorLock.h"

#include <QString>

namespace StartupLock {

// Takes the folder's lock for this run. False when this run must not open:
// a running editor holds the folder, or its lock file keeps changing (the
// user has been told, on the terminal too), or the user chose to quit rather
// than take over a lock this host cannot check or start beside an unusable
// one.
bool claim(const QString& folder);

QString alreadyRunningMessage(const QString& folder, const EditorLock::Holder& holder);
QString keepsChangingMessage(const QString& folder);
QString takeOverQuestion(const QString& folder, const EditorLock::Holder& holder);
// For a holder whose lock file is unusable.
QString unusableLockQuestion(const QString& folder, const EditorLock::Holder& holder);

} // namespace StartupLock
