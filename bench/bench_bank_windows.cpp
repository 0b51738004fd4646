// Opening the preset bank window: made, its 200 rows filled from the bank
// mirror, shown and painted once. It should fit in one frame (16 ms).
#include "BenchStart.h"

#include "bank/ui/PstBn.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_Code_Module.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTreeWidget>

namespace {

using BenchStart::PaintWatch;

void fillBank()
{
    A____A::resetAll();
    for (int s = 0; s < 200; ++s) {
        auto p = std::make_shared<VexoraTar_Prog>();
        p->Data = TARQ_Code_Module::PackTarq(QByteArray(64, '\0'));
        // Names as a bank file gives them: padded to 50 bytes.
        p->Name = ("Preset " + QByteArray::number(s)).leftJustified(50, ' ');
        A____A::TARQ_PRG[s] = p;
    }
}

void BM_OpenPresetBank(benchmark::State& state)
{
    fillBank();
    for (auto _ : state) {
        PstBn* w = PstBn::instance();
        PaintWatch watch;
        w->PrGrid->viewport()->installEventFilter(&watch);
        while (!watch.painted)
            QApplication::processEvents();
        state.PauseTiming();
        w->PrGrid->viewport()->removeEventFilter(&watch);
        delete w;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPresetBank)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
