#pragma once

// One tick of the update window's one-second countdown after a message: the
// status text to show (empty: keep) and what follows, by the kind of the
// message just sent, the tick count t, the platform schedule and the kind of
// the next message ("" when there is none). Shown numbers stop at 0.

#include <QByteArray>
#include <QString>

namespace OsCountdown {

enum class Action { None, Close, SendNext };

struct Step {
    QByteArray stat;
    Action action = Action::None;
};

Step tick(const QString& kind, int t, bool macX, const QString& nextKind);

} // namespace OsCountdown
