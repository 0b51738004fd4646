/*
 * Picks the MIDI system the ports run on. A VX_MIDI_API setting wins; otherwise the order is ALSA
 * when its sequencer device exists, then JACK when a server answers, then CoreMIDI, then WinMM,
 * else RTMIDI_DUMMY. When libjack is usable through JackSession, probing JACK opens the program's
 * real client and can hand it back through keep. Otherwise libjack is loaded by name just for the
 * probe. warmUp repeats the same decision early, so JackSession can open its client ahead of
 * choose.
 */
#include "platform/MidiApiChoice.h"

#include "platform/JackSession.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <vector>

#if defined(__linux__) || defined(__APPLE__)
#include <dlfcn.h>
#endif

namespace MidiApiChoice {

namespace {

// Asks this RtMidi build for its compiled APIs on every call and tells whether api is among them.
bool compiled(RtMidi::Api api)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    for (auto a : apis)
        if (a == api)
            return true;
    return false;
}

// Maps a VX_MIDI_API value to an API, ignoring case and surrounding spaces; any other value,
// "none" included, gives RTMIDI_DUMMY.
RtMidi::Api forced(const QByteArray& name)
{
    const QByteArray n = name.trimmed().toLower();
    if (n == "alsa")
        return RtMidi::LINUX_ALSA;
    if (n == "jack")
        return RtMidi::UNIX_JACK;
    if (n == "coremidi")
        return RtMidi::MACOSX_CORE;
    if (n == "winmm")
        return RtMidi::WINDOWS_MM;
    return RtMidi::RTMIDI_DUMMY;
}

} // namespace

bool jackAnswers(const QString& clientName, std::shared_ptr<JackSession>* keep)
{
    if (JackSession::supported()) {
        // The probe is the program's client itself: one client, opened once.
        auto session = JackSession::acquire(clientName);
        const bool ok = session != nullptr;
        if (keep)
            *keep = std::move(session);
        return ok;
    }
#if defined(__linux__) || defined(__APPLE__)
    // libjack is looked up at run time, so the editor needs no JACK to start.
    // RtMidi cannot tell "no server" from "no ports" without a warning on stderr.
    void* lib = dlopen("libjack.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!lib)
        return false;
    using OpenFn = void* (*)(const char*, int, int*, ...);
    using CloseFn = int (*)(void*);
    auto open = reinterpret_cast<OpenFn>(dlsym(lib, "jack_client_open"));
    auto close = reinterpret_cast<CloseFn>(dlsym(lib, "jack_client_close"));
    bool ok = false;
    if (open && close) {
        // This option keeps the probe from launching a server, so a missing server reads as false.
        const int JackNoStartServer = 0x01;
        int status = 0;
        // A client that opens proves a server runs; it is closed again at once and the library is
        // unloaded.
        if (void* c = open("vxprobe", JackNoStartServer, &status)) {
            close(c);
            ok = true;
        }
    }
    dlclose(lib);
    return ok;
#else
    return false;
#endif
}

RtMidi::Api choose(const QString& clientName, std::shared_ptr<JackSession>* keep)
{
    if (qEnvironmentVariableIsSet("VX_MIDI_API")) {
        const RtMidi::Api api = forced(qgetenv("VX_MIDI_API"));
        // A forced API that is unknown or not in this build gives no MIDI rather than falling back
        // to another system.
        if (api == RtMidi::RTMIDI_DUMMY || !compiled(api))
            return RtMidi::RTMIDI_DUMMY;
        if (api == RtMidi::UNIX_JACK && !jackAnswers(clientName, keep))
            return RtMidi::RTMIDI_DUMMY;
        return api;
    }
    // Only the sequencer device is checked, not a server, so ALSA is taken whenever that device
    // exists, even where JACK runs too.
    if (compiled(RtMidi::LINUX_ALSA) && QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
        return RtMidi::LINUX_ALSA;
    if (compiled(RtMidi::UNIX_JACK) && jackAnswers(clientName, keep))
        return RtMidi::UNIX_JACK;
    if (compiled(RtMidi::MACOSX_CORE))
        return RtMidi::MACOSX_CORE;
    if (compiled(RtMidi::WINDOWS_MM))
        return RtMidi::WINDOWS_MM;
    return RtMidi::RTMIDI_DUMMY;
}

void warmUp(const QString& clientName)
{
    const QByteArray forcedName = qgetenv("VX_MIDI_API").trimmed().toLower();
    // Mirrors choose: with VX_MIDI_API set, only "jack" counts; otherwise JACK is likely when ALSA
    // would not be taken. No server is asked here.
    const bool jackLikely = qEnvironmentVariableIsSet("VX_MIDI_API")
        ? forcedName == "jack"
        : !(compiled(RtMidi::LINUX_ALSA) && QFileInfo::exists(QStringLiteral("/dev/snd/seq")));
    if (jackLikely && compiled(RtMidi::UNIX_JACK))
        JackSession::warmUp(clientName);
}

} // namespace MidiApiChoice
