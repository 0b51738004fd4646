#include "app/ui/SessionManagerGone.h"

#include <QtGlobal>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <fcntl.h>
#include <unistd.h>

namespace SessionManagerGone {

namespace {

// A pipe whose write end stays open and is never written: its read end never
// becomes readable.
int g_silence[2] = {-1, -1};

// The socket at its end stays readable, and Qt's reader of the connection
// would run for ever without reading anything (libICE reads no more from a
// broken connection). The number stays open for Qt to close, now on a file
// with nothing to say.
void connectionBroke(IceConn conn)
{
    qWarning("The session manager has gone away: the editor runs on without it.");
    const int fd = IceConnectionNumber(conn);
    if (fd >= 0 && g_silence[0] >= 0)
        ::dup3(g_silence[0], fd, O_CLOEXEC);
}

void iceError(IceConn, Bool, int, unsigned long, int errorClass, int severity, IcePointer)
{
    qWarning("The session manager reported an error (ICE class %d, severity %d): the editor runs on.", errorClass,
             severity);
}

void smError(SmcConn, Bool, int, unsigned long, int errorClass, int severity, SmPointer)
{
    qWarning("The session manager reported an error (XSMP class %d, severity %d): the editor runs on.", errorClass,
             severity);
}

} // namespace

void install()
{
    if (g_silence[0] < 0 && ::pipe2(g_silence, O_CLOEXEC) != 0)
        g_silence[0] = g_silence[1] = -1;
    IceSetIOErrorHandler(connectionBroke);
    IceSetErrorHandler(iceError);
    SmcSetErrorHandler(smError);
}

} // namespace SessionManagerGone
