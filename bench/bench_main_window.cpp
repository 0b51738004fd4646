// The main window: from the program's start (naming tables, pictures, the
// bank mirror, the window built and opened) to its first paint, with the
// splash's deliberate delay left out; and a full repaint of the window.
#include "BenchStart.h"

#include "app/ui/Pictures.h"
#include "editor/ui/LMain.h"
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

void BM_StartToFirstPaint(benchmark::State& state)
{
    // Sends go to a backend that drops them, so start-up code that sends messages runs without a
    // port.
    Midi_Module::setSendBackend({[](bool, const QByteArray&) {}, {}});
    for (auto _ : state) {
        // startUp sits inside the timed part, so refilling the tables, reloading pictures and
        // building the bank count towards the figure.
        startUp();
        LMain* w = LMain::instance();
        PaintWatch watch;
        w->body()->installEventFilter(&watch);
        w->show();
        // Spins the event loop until the body gets its first paint event. The filter returns
        // false, so the paint itself still happens and is timed.
        while (!watch.painted)
            QApplication::processEvents();
        // Teardown is untimed. The filter is removed before discard, so the window never holds a
        // filter pointing at the stack-local watch.
        state.PauseTiming();
        w->body()->removeEventFilter(&watch);
        LMain::discard();
        state.ResumeTiming();
    }
    Midi_Module::setSendBackend({});
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state)
{
    Midi_Module::setSendBackend({[](bool, const QByteArray&) {}, {}});
    startUp();
    LMain* w = LMain::instance();
    w->show();
    QApplication::processEvents();
    // repaint paints synchronously, so each iteration is one full paint of the body.
    for (auto _ : state)
        w->body()->repaint();
    LMain::discard();
    Midi_Module::setSendBackend({});
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform only when none is set, so a real display can still be
    // chosen through the environment.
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
