/*
 * Probes once for a running JACK server, reads whether the run demands one, and builds client
 * names that differ across processes and calls.
 */
#include "support/JackEnv.h"

#include <QCoreApplication>
#include <atomic>
#include <jack/jack.h>

namespace JackEnv {

bool available()
{
    // The probe runs once per process and its answer is cached, so a server started later is not
    // seen.
    static const bool ok = [] {
        jack_status_t status;
        jack_client_t* c = jack_client_open("vxprobe", JackNoStartServer, &status);
        if (!c)
            return false;
        jack_client_close(c);
        return true;
    }();
    return ok;
}

bool required()
{
    return !qEnvironmentVariableIsEmpty("VX_REQUIRE_JACK");
}

QString uniqueName(const QString& stem)
{
    static std::atomic<int> counter{0};
    // Pid plus an atomic counter gives, for stem "VxPeer", names like "VxPeer-4242-1", then
    // "VxPeer-4242-2".
    return QStringLiteral("%1-%2-%3").arg(stem).arg(QCoreApplication::applicationPid()).arg(++counter);
}

} // namespace JackEnv
