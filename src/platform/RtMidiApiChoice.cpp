/*
 * Picks the RtMidi API once per run and builds RtMidiIn or RtMidiOut objects on it. The
 * environment variable is read first; failing that, detection tries ALSA, then a JACK probe, then
 * CoreMIDI, then WinMM. Each object built gets a callback that swallows errors, and construction
 * failures become nullptr.
 */
#include "platform/RtMidiApiChoice.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace RtMidiApiChoice {

namespace {

void quietError(RtMidiError::Type, const std::string&, void* flag)
{
    // A null flag just swallows the error; otherwise any error, warnings included, marks failure.
    if (flag)
        *static_cast<bool*>(flag) = true;
}

bool compiled(RtMidi::Api a)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), a) != apis.end();
}

// A throwaway client counts the ports; an error there is taken to mean no JACK server is
// answering.
bool jackAnswers()
{
    if (!compiled(RtMidi::UNIX_JACK))
        return false;
    try {
        RtMidiOut probe(RtMidi::UNIX_JACK, "VexoratarqPC probe");
        bool failed = false;
        probe.setErrorCallback(&quietError, &failed);
        probe.getPortCount();
        return !failed;
    } catch (const RtMidiError&) {
        return false;
    }
}

RtMidi::Api choose()
{
    // The comparison ignores case; an unknown value falls through to detection.
    const QByteArray forced = qgetenv("VX_MIDI_API").toLower();
    if (forced == "alsa")
        return RtMidi::LINUX_ALSA;
    if (forced == "jack")
        return RtMidi::UNIX_JACK;
    if (forced == "coremidi")
        return RtMidi::MACOSX_CORE;
    if (forced == "winmm")
        return RtMidi::WINDOWS_MM;
    if (forced == "none")
        return RtMidi::RTMIDI_DUMMY;
    // ALSA is chosen only when compiled in and the sequencer device node exists.
    if (compiled(RtMidi::LINUX_ALSA) && QFile::exists("/dev/snd/seq"))
        return RtMidi::LINUX_ALSA;
    if (jackAnswers())
        return RtMidi::UNIX_JACK;
    if (compiled(RtMidi::MACOSX_CORE))
        return RtMidi::MACOSX_CORE;
    if (compiled(RtMidi::WINDOWS_MM))
        return RtMidi::WINDOWS_MM;
    return RtMidi::RTMIDI_DUMMY;
}

template <typename Rt>
std::unique_ptr<Rt> make(const QByteArray& clientName)
{
    const RtMidi::Api a = api();
    // A choice that is forced but not compiled in gives nullptr rather than an exception.
    if (a == RtMidi::RTMIDI_DUMMY || !compiled(a))
        return nullptr;
    try {
        auto rt = std::make_unique<Rt>(a, clientName.toStdString());
        rt->setErrorCallback(&quietError, nullptr);
        return rt;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

} // namespace

RtMidi::Api api()
{
    // Chosen on the first call and fixed for the run, so later changes to VX_MIDI_API have no
    // effect.
    static const RtMidi::Api chosen = choose();
    return chosen;
}

std::unique_ptr<RtMidiIn> makeIn(const QByteArray& clientName)
{
    return make<RtMidiIn>(clientName);
}

std::unique_ptr<RtMidiOut> makeOut(const QByteArray& clientName)
{
    return make<RtMidiOut>(clientName);
}

} // namespace RtMidiApiChoice
