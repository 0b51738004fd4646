// Packing, unpacking and message building: the work between a knob move or a
// received dump and the bytes on the wire.
#include "protocol/LProg_Module.h"
#include "protocol/MidiOut.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

// Fills n bytes from a generator seeded with 42, so each call with the same n gives the same bytes
// and results compare across runs; only the low 8 bits of each draw are kept.
QByteArray randomBytes(int n)
{
    std::mt19937 rng(42);
    QByteArray b(n, '\0');
    for (auto& c : b)
        c = char(rng() & 0xFF);
    return b;
}

void BM_PackPreset(benchmark::State& state)
{
    const QByteArray raw = randomBytes(64);
    for (auto _ : state)
        benchmark::DoNotOptimize(TARQ_Code_Module::PackTarq(raw));
}
BENCHMARK(BM_PackPreset);

void BM_UnpackPreset(benchmark::State& state)
{
    // Packed once, outside the loop, so only UnPackTarq is timed.
    const QByteArray packed = TARQ_Code_Module::PackTarq(randomBytes(64));
    for (auto _ : state)
        benchmark::DoNotOptimize(TARQ_Code_Module::UnPackTarq(packed));
}
BENCHMARK(BM_UnpackPreset);

void BM_UnpackBank(benchmark::State& state)
{
    // A whole user bank's worth of dumps: 200 presets and 200 drum beats.
    const QByteArray p = TARQ_Code_Module::PackTarq(randomBytes(64));
    // Each iteration unpacks a 64-byte and a 44-byte dump 200 times each, so one iteration's time
    // covers all 400 dumps.
    const QByteArray d = TARQ_Code_Module::PackTarq(randomBytes(44));
    for (auto _ : state)
        for (int i = 0; i < 200; ++i) {
            benchmark::DoNotOptimize(TARQ_Code_Module::UnPackTarq(p));
            benchmark::DoNotOptimize(TARQ_Code_Module::UnPackTarq(d));
        }
}
BENCHMARK(BM_UnpackBank);

void BM_ParameterChangeMessage(benchmark::State& state)
{
    int sent = 0;
    // The backend only counts sends, so SendLMP runs with no port; it is reset to empty at the end
    // so later benchmarks do not inherit it.
    Midi_Module::setSendBackend({[&](bool, const QByteArray&) { ++sent; }, {}});
    int v = 0;
    // (v++) & 0xFF wraps after 255 back to 0, so consecutive calls pass differing values.
    for (auto _ : state)
        LProg_Module::SendLMP(0, 11, (v++) & 0xFF);
    benchmark::DoNotOptimize(sent);
    Midi_Module::setSendBackend({});
}
BENCHMARK(BM_ParameterChangeMessage);

void BM_DumpRequest(benchmark::State& state)
{
    // Each built message is passed to DoNotOptimize so its construction is not optimised away.
    Midi_Module::setSendBackend({[](bool, const QByteArray& m) { benchmark::DoNotOptimize(m); }, {}});
    for (auto _ : state)
        TARQ_MIDI_Module::Dump_Reqest(5, 199);
    Midi_Module::setSendBackend({});
}
BENCHMARK(BM_DumpRequest);

} // namespace

BENCHMARK_MAIN();
