// The drum beat editor: a whole received drum beat shown in the real window
// (against the 18.9 ms its 59-byte dump takes on the wire), the window's
// creation, and the main window's start-up with and without the drum beat
// window, which the start-up's drum-beat display now builds.
#include "BenchStart.h"

#include "app/ui/Pictures.h"
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/ui/LSeq.h"
#include "editor/ui/LMain.h"
#include "midi/Midi_Module.h"
#include "panels/ParameterModuleState.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"
#include "protocol/TARQ_Code_Module.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>

namespace {

using BenchStart::PaintWatch;
using BenchStart::startUp;

constexpr double WireSeconds = 59 * 320e-6; // one drum-beat dump at 320 us a byte

// Two drum beats that differ in every byte the window shows.
QByteArray beat(int k)
{
    QByteArray v(44, '\0');
    const int head[] = {78, 130, 14, 2, 31, 57, 76, 25, 124};
    for (int i = 0; i < 9; ++i)
        v[i] = char(head[i] + k);
    for (int s = 0; s < 32; ++s)
        v[12 + s] = char((s * 37 + 11 + 85 * k) % 256);
    return v;
}

void displayInto(benchmark::State& state, bool shown)
{
    Midi_Module::setSendBackend({[](bool, const QByteArray&) {}, {}});
    startUp();
    A____A::GMVal[8] = 1;
    LSeq::registerView();
    LSeq* w = LSeq::instance();
    if (shown) {
        w->show();
        QApplication::processEvents();
    }
    const QByteArray beats[2] = {beat(0), beat(1)};
    int k = 0;
    for (auto _ : state) {
        LDrum_Seq::DISPLAY_SEQ(beats[k ^= 1]);
        // What a shown window paints of it belongs to the display too.
        if (shown)
            QApplication::processEvents();
    }
    // Per cent of the dump's wire time.
    state.counters["wire_pct"] = benchmark::Counter(double(state.iterations()) * WireSeconds / 100.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    LSeq::discard();
    LSeqSlot::setFactory({});
    Midi_Module::setSendBackend({});
}

void BM_DisplaySeqHidden(benchmark::State& state) { displayInto(state, false); }
BENCHMARK(BM_DisplaySeqHidden)->Unit(benchmark::kMicrosecond);
void BM_DisplaySeqShown(benchmark::State& state) { displayInto(state, true); }
BENCHMARK(BM_DisplaySeqShown)->Unit(benchmark::kMicrosecond);

void BM_CreateWindow(benchmark::State& state)
{
    startUp();
    for (auto _ : state) {
        LSeq* w = LSeq::instance();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        LSeq::discard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateWindow)->Unit(benchmark::kMillisecond);

// One MIDI clock through the input filter to the play bar's repaint request
// (the bar shown, the pointer on), against the 10 ms between clocks at 250 BPM.
void BM_ClockToBar(benchmark::State& state)
{
    Midi_Module::setSendBackend({[](bool, const QByteArray&) {}, {}});
    startUp();
    LSeq::registerView();
    LSeq* w = LSeq::instance();
    w->show();
    QApplication::processEvents();
    Midi_Module::BarPosEN = true;
    Midi_Module::BarPosOND = true;
    Midi_Module::SongPos = 0;
    const QByteArray clock(1, char(0xF8));
    for (auto _ : state)
        Midi_Module::SysexFilter(clock);
    state.counters["clock_gap_pct"] = benchmark::Counter(double(state.iterations()) * 0.010 / 100.0,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    LSeq::discard();
    LSeqSlot::setFactory({});
    Midi_Module::setSendBackend({});
}
BENCHMARK(BM_ClockToBar)->Unit(benchmark::kNanosecond);

// The main window from its creation to its first paint, as in the main
// window's own start-up figure; with the drum beat window registered, the
// start-up drum beat builds it.
void startToFirstPaint(benchmark::State& state, bool withDrumWindow)
{
    Midi_Module::setSendBackend({[](bool, const QByteArray&) {}, {}});
    if (withDrumWindow)
        LSeq::registerView();
    else
        LSeqSlot::setFactory({});
    for (auto _ : state) {
        startUp();
        LMain* w = LMain::instance();
        PaintWatch watch;
        w->body()->installEventFilter(&watch);
        w->show();
        while (!watch.painted)
            QApplication::processEvents();
        state.PauseTiming();
        w->body()->removeEventFilter(&watch);
        LSeq::discard();
        LMain::discard();
        state.ResumeTiming();
    }
    LSeqSlot::setFactory({});
    Midi_Module::setSendBackend({});
}

void BM_StartToFirstPaintWithoutDrumWindow(benchmark::State& state) { startToFirstPaint(state, false); }
BENCHMARK(BM_StartToFirstPaintWithoutDrumWindow)->Unit(benchmark::kMillisecond);
void BM_StartToFirstPaintWithDrumWindow(benchmark::State& state) { startToFirstPaint(state, true); }
BENCHMARK(BM_StartToFirstPaintWithDrumWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VX_RESOURCE_DIR"))
        qputenv("VX_RESOURCE_DIR", QDir(QCoreApplication::applicationDirPath() + "/../Resources").absolutePath().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
