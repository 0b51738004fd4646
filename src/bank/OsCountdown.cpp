/*
 * Turns each one-second tick of the update window's countdown into a status text and an action. A
 * separate schedule is used for each message kind. tick picks the schedule by the kind just sent.
 * An unknown kind, or a tick outside its schedule, returns empty text and None, so the window
 * keeps its text and waits. Close ends the update when the next message is not the expected kind;
 * SendNext moves on to the next message.
 */
#include "bank/OsCountdown.h"

#include <algorithm>

namespace OsCountdown {

namespace {

QByteArray num(int n)
{
    // Clamped, so a count such as 15 - 16 shows 0 rather than -1.
    return QByteArray::number(std::max(0, n));
}

Step osTick(int t, bool macX, const QString& next)
{
    // Ticks 1 to 16 count 14 down to 0 (tick 16 clamps), and tick 17 shows the re-boot.
    if (t >= 1 && t <= 16)
        return {"Wait:  " + num(15 - t) + " WRITTING OS... DO NOT TURN OFF POWER! ", Action::None};
    if (t == 17)
        return {"Wait:   Re-booting...  DO NOT TURN OFF POWER! ", Action::None};
    // On macX the preparation runs over ticks 20-26 and shows 4 down to 0, held at 0 for ticks
    // 24-26; otherwise ticks 19-24 show 5 down to 0. Tick 18, and tick 19 on macX, keep the text.
    const int prepFrom = macX ? 20 : 19, prepTo = macX ? 26 : 24;
    if (t >= prepFrom && t <= prepTo) {
        // After an OS message only a preset message is sent next; any other next kind, or none,
        // closes at the first preparation tick.
        if (next != "P")
            return {{}, Action::Close};
        return {"Wait: " + num(24 - t) + " Preparing to transmit additional data... DO NOT TURN OFF POWER! ",
                Action::None};
    }
    if (t == prepTo + 1)
        return {"Wait: Transmitting data... DO NOT TURN OFF POWER! ", Action::None};
    if (t == prepTo + 2)
        return {{}, Action::SendNext};
    return {};
}

Step presetTick(int t, const QString& next)
{
    // Closes at tick 1 unless a drum-beat message follows; otherwise the window stays silent until
    // tick 18.
    if (t >= 1 && t <= 17)
        return {{}, next == "D" ? Action::None : Action::Close};
    if (t >= 18 && t <= 21)
        return {"Wait: " + num(22 - t) + " Preparing to Transmit Drumbeats... DO NOT TURN OFF POWER! ", Action::None};
    if (t == 22)
        return {"Wait: Transmitting Drumbeats... DO NOT TURN OFF POWER! ", Action::None};
    if (t == 23)
        return {{}, Action::SendNext};
    return {};
}

Step drumTick(int t, const QString& next)
{
    // Ticks 1 to 17 count 16 down to 0; at tick 18 the update closes unless another drum-beat
    // message follows.
    if (t >= 1 && t <= 17)
        return {"Wait: " + num(17 - t) + " WRITTING DRUMBEATS...  DO NOT TURN OFF POWER! ", Action::None};
    if (t >= 18 && t <= 21) {
        if (next != "D")
            return {{}, Action::Close};
        return {"Wait: " + num(22 - t) + "Preparing to Transmit Drumbeats... DO NOT TURN OFF POWER! ", Action::None};
    }
    if (t == 22)
        return {"Wait: Transmitting Drumbeats... DO NOT TURN OFF POWER! ", Action::None};
    // A second drum-beat message goes as after additional data.
    if (t == 23)
        return {{}, Action::SendNext};
    return {};
}

} // namespace

Step tick(const QString& kind, int t, bool macX, const QString& nextKind)
{
    if (kind == "O")
        return osTick(t, macX, nextKind);
    if (kind == "P")
        return presetTick(t, nextKind);
    if (kind == "D")
        return drumTick(t, nextKind);
    return {};
}

} // namespace OsCountdown
