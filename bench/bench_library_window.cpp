// The library window with a full category: from a click on its name to the
// list's first paint, a repaint with every row selected (each against a
// 16.7 ms frame), and pasting 5,000 entries. For comparison, one mode-0 send
// of an entry (preset load 82 bytes, drum-beat request 8, drum-beat load 59,
// the request again 8) takes 157 bytes = 50.2 ms on the MIDI wire before the
// second request, 165 bytes = 52.8 ms with it, at 320 us a byte.
#include "BenchStart.h"

#include "app/App.h"
#include "library/LbankModel.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/LbGridView.h"
#include "library/ui/Lbank.h"
#include "protocol/A____A.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTemporaryDir>

namespace {

using BenchStart::PaintWatch;

constexpr double FrameMs = 1000.0 / 60.0;

void fillCategory(int c, int n)
{
    const Tarq_Prog e{QByteArray(74, 'p'), "A preset with a long name", QByteArray(51, 'd'), "Its drum beat", 0, 0};
    for (int i = 0; i < n; ++i)
        Tarq_Lib_Module::AddPresetToLibLg(e, c);
}

Lbank* freshWindow()
{
    A____A::resetAll();
    A____A::MacX = true;
    Tarq_Lib_Module::resetAll();
    fillCategory(5, Tarq_Lib_Module::CategoryCapacity);
    Lbank* w = Lbank::instance();
    w->show();
    QApplication::processEvents();
    return w;
}

void BM_FullCategoryToFirstPaint(benchmark::State& state)
{
    Lbank* w = freshWindow();
    for (auto _ : state) {
        PaintWatch watch;
        w->LbGrid->viewport()->installEventFilter(&watch);
        w->CatN_MouseDown(5);
        while (!watch.painted)
            QApplication::processEvents();
        w->LbGrid->viewport()->removeEventFilter(&watch);
    }
    state.counters["ms_per_frame_budget"] = FrameMs;
    delete w;
}
BENCHMARK(BM_FullCategoryToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RepaintAllSelected(benchmark::State& state)
{
    Lbank* w = freshWindow();
    w->CatN_MouseDown(5);
    w->LbGrid->selectAll();
    QApplication::processEvents();
    for (auto _ : state)
        w->LbGrid->viewport()->repaint();
    state.counters["ms_per_frame_budget"] = FrameMs;
    delete w;
}
BENCHMARK(BM_RepaintAllSelected)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Paste5000(benchmark::State& state)
{
    Lbank* w = freshWindow();
    const Tarq_Prog e{QByteArray(74, 'p'), "Copied", QByteArray(51, 'd'), "Beat", 0, 0};
    for (int k = 0; k < 5000; ++k)
        A____A::COPY_TARQ[k] = Tarq_Lib_Module::copyEntry(e, 0);
    A____A::copy_tarq_COUNT = 5000;
    for (auto _ : state) {
        state.PauseTiming();
        Tarq_Lib_Module::resetAll();
        Tarq_Lib_Module::Libra_DisplayCat(0);
        QApplication::processEvents();
        state.ResumeTiming();
        w->runMenuItem("EditPaste");
        QApplication::processEvents();
    }
    delete w;
}
BENCHMARK(BM_Paste5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VX_RESOURCE_DIR"))
        qputenv("VX_RESOURCE_DIR", QDir(QCoreApplication::applicationDirPath() + "/../Resources").absolutePath().toLocal8Bit());
    QTemporaryDir prefs;
    App::Pref_Path = prefs.path() + "/";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
