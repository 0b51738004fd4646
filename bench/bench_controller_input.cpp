// A pad on the controller input: one note-on through the controller rules,
// the drum-note map and the audition, to the bytes handed to the output.
// Reported per note and as a share of the audition's own wire time (12 bytes
// at 320 us a byte, 3.84 ms).
#include "mapping/DrumNoteRoute.h"
#include "mapping/Key_Piano_Module.h"
#include "midi/ControllerInput.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_PadNoteToOutputBytes(benchmark::State& state)
{
    A____A::QHEAD = QByteArray::fromHex("F00001370301");
    Tarq_Functions_3::Fill_Labels_3();
    Key_Piano_Module::DrumSampleMap.clear();
    Key_Piano_Module::LoadSampleMap();
    DrumNoteRoute::install();
    size_t bytesOut = 0;
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) { bytesOut += size_t(m.size()); },
                                 [&](bool, int, int, int) { bytesOut += 3; }});
    const QByteArray notes[] = {QByteArray::fromHex("903C7F"), QByteArray::fromHex("901E40"),
                                QByteArray::fromHex("903064")};
    size_t i = 0;
    for (auto _ : state)
        ControllerInput::handle(notes[i++ % 3], ControllerInput::Input::Controller);
    Midi_Module::setSendBackend({});
    if (bytesOut != size_t(state.iterations()) * 12)
        state.SkipWithError("not every note gave one 12-byte audition");
    const double wireSeconds = 12 * 320e-6;
    state.counters["of_wire_time"] =
        benchmark::Counter(double(state.iterations()) * wireSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PadNoteToOutputBytes)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
