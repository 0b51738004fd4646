// The MIDI transport on the JACK server: how long a parameter change takes
// to reach RtMidi, and a request's round trip through the simulated unit.
// Run with a JACK server up (as scripts/test starts one) and VX_MIDI_API=jack.
#include "midi/Midi_Module.h"
#include "midi/Midi_OSX_Module.h"
#include "protocol/LProg_Module.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The editor's ports, connected to the simulated unit as a user would have chosen.
struct Rig {
    SimUnit unit;
    bool ok = false;

    Rig()
    {
        if (!unit.ok())
            return;
        Midi_OSX_Module::Initialize_Midi_OSX();
        using namespace Midi_Module;
        MIDI_OUT_NUMBER = Midi_OSX_Module::lastMatch(unit.inputPortName().toLatin1(), MIDIPORT_OUT_NAME,
                                                     MIDIPORT_OUT_COUNT);
        MIDI_IN_NUMBER = Midi_OSX_Module::lastMatch(unit.outputPortName().toLatin1(), MIDIPORT_IN_NAME,
                                                    MIDIPORT_IN_COUNT);
        Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        ok = MIDI_OUT_NUMBER >= 0 && MIDI_IN_NUMBER >= 0;
    }
    ~Rig() { Midi_OSX_Module::KillMidi_OSX(); }
};

void BM_SendLMPToRtMidi(benchmark::State& state)
{
    if (!JackEnv::available()) {
        state.SkipWithError("no JACK server");
        return;
    }
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("ports not found");
        return;
    }
    int v = 0;
    for (auto _ : state) {
        LProg_Module::SendLMP(0, 11, (v++) & 0x7F);
        // Let the unit drain what we sent so the ring buffer never fills up.
        if ((v & 0xFF) == 0) {
            state.PauseTiming();
            rig.unit.waitReceived(256, std::chrono::seconds(1));
            rig.unit.clearTraffic();
            state.ResumeTiming();
        }
    }
}
// Fixed iterations: each drain waits for a JACK cycle, which is not what we measure.
BENCHMARK(BM_SendLMPToRtMidi)->Unit(benchmark::kMicrosecond)->Iterations(50000);

void BM_RequestDumpRoundTrip(benchmark::State& state)
{
    if (!JackEnv::available()) {
        state.SkipWithError("no JACK server");
        return;
    }
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("ports not found");
        return;
    }
    int answers = 0;
    Midi_Module::setExclusiveReceiver([&](const QByteArray& m) {
        if (m.size() == 82)
            ++answers;
    });
    for (auto _ : state) {
        const int before = answers;
        TARQ_MIDI_Module::Dump_Reqest(10, 0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (answers == before && std::chrono::steady_clock::now() < end)
            QCoreApplication::processEvents();
        if (answers == before) {
            state.SkipWithError("no answer");
            break;
        }
    }
    Midi_Module::setExclusiveReceiver({});
}
BENCHMARK(BM_RequestDumpRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
