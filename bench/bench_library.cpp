// The library store and file: saving and loading the largest library (run at
// every quit and start when the preferences ask for it), removing a large
// selection, and showing a full category.
#include "support/NullViews.h"
#include "app/App.h"
#include "library/LbankView.h"
#include "library/Tarq_Lib_Module.h"
#include "protocol/A____A.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Tarq_Lib_Module;

// Bytes in a library with every category at capacity. It feeds SetBytesProcessed, so the reported
// rate counts RecordSize bytes per entry.
constexpr qint64 LargestFile = qint64(CategoryCount) * CategoryCapacity * RecordSize;

// Fills every category to CategoryCapacity, with LIB_SIZE[c] tracking the count and ending at
// CategoryCapacity. Preset bytes and names vary with the index; beat bytes and names vary with the
// category.
void fillLargest()
{
    resetAll();
    for (int c = 0; c < CategoryCount; ++c)
        for (int i = 0; i < CategoryCapacity; ++i) {
            auto e = std::make_shared<Tarq_Prog>();
            e->Data = QByteArray(74, char(i & 0x7F));
            e->Name = "Preset " + QByteArray::number(i);
            e->DataDr = QByteArray(51, char(c));
            e->NameDr = "Beat " + QByteArray::number(c);
            e->Cat = c;
            TARQ_LIB[c][i] = std::move(e);
            LIB_SIZE[c] = i + 1;
        }
}

// Counts grid reloads and category-count updates, so Libra_DisplayCat's view calls are exercised
// without widgets.
struct CountingView : NullLbankView {
    int calls = 0;
    void reloadLbGrid() override { ++calls; }
    void setCatCount(int, const QByteArray&) override { ++calls; }
};

void BM_SaveLargestLibrary(benchmark::State& state)
{
    A____A::MacX = true;
    fillLargest();
    QTemporaryDir dir;
    const QString path = dir.filePath("libvexor3.dat");
    // Each iteration rewrites the same file. The temporary directory and its file are removed when
    // dir leaves scope.
    for (auto _ : state)
        if (!Save_TarqLib(path))
            state.SkipWithError("not saved");
    state.SetBytesProcessed(state.iterations() * LargestFile);
    resetAll();
}
BENCHMARK(BM_SaveLargestLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadLargestLibrary(benchmark::State& state)
{
    A____A::MacX = true;
    fillLargest();
    QTemporaryDir dir;
    const QString path = dir.filePath("libvexor3.dat");
    Save_TarqLib(path);
    // resetAll runs with timing paused, so each load starts from an empty store and only
    // Load_TarqLib_File is measured. The file is saved once before the loop.
    for (auto _ : state) {
        state.PauseTiming();
        resetAll();
        state.ResumeTiming();
        if (!Load_TarqLib_File(path))
            state.SkipWithError("not loaded");
    }
    state.SetBytesProcessed(state.iterations() * LargestFile);
    resetAll();
}
BENCHMARK(BM_LoadLargestLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RemoveHalfOfAFullCategory(benchmark::State& state)
{
    QList<int> every2nd;
    for (int k = 0; k < 5000; k += 2)
        every2nd << k; // 2,500 selected rows
    for (auto _ : state) {
        // The category is rebuilt each pass with timing paused, because Libra_DeletePositions
        // changes it; without the rebuild, later passes would start from a half-emptied category.
        state.PauseTiming();
        resetAll();
        const Tarq_Prog e{QByteArray(74, 'p'), "P", QByteArray(51, 'd'), "D", 0, 0};
        for (int i = 0; i < CategoryCapacity; ++i)
            AddPresetToLibLg(e, 0);
        state.ResumeTiming();
        Libra_DeletePositions(every2nd, 0);
    }
    resetAll();
}
BENCHMARK(BM_RemoveHalfOfAFullCategory)->Unit(benchmark::kMicrosecond);

void BM_DisplayFullCategory(benchmark::State& state)
{
    resetAll();
    const Tarq_Prog e{QByteArray(74, 'p'), "P", QByteArray(51, 'd'), "D", 0, 0};
    for (int i = 0; i < CategoryCapacity; ++i)
        AddPresetToLibLg(e, 0);
    // The view is put in LbankSlot only for the loop. It is cleared before view leaves scope, so
    // the slot keeps no pointer to a destroyed object.
    CountingView view;
    LbankSlot::set(&view);
    for (auto _ : state)
        Libra_DisplayCat(0);
    // Keeps the counted calls alive, so the view updates are not optimised away.
    benchmark::DoNotOptimize(view.calls);
    LbankSlot::clear(&view);
    resetAll();
}
BENCHMARK(BM_DisplayFullCategory)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
