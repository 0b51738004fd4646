// The playlist: reading a full 5001-entry file (1.36 MB), the same entries
// with all open tags first and all close tags last (every block would span
// the file), and loading and showing a full file in the window up to the
// list's first paint.
#include "BenchStart.h"

#include "app/App.h"
#include "playlist/PlaylistFile.h"
#include "playlist/ui/Playlist.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_Code_Module.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using BenchStart::PaintWatch;

// Builds a store filled to Capacity. Each entry holds a 64-byte preset and a 44-byte beat, packed
// and wrapped between a fixed prefix and a trailing byte, plus a name joining both labels. Raw
// bytes are masked to 0..127, e.g. entry 100, byte 30: 130 & 0x7F = 2.
ColStrClass fullStore()
{
    ColStrClass col;
    for (int k = 0; k < ColStrClass::Capacity; ++k) {
        QByteArray p(64, '\0'), d(44, '\0');
        for (int i = 0; i < 64; ++i)
            p[i] = char((k + i) & 0x7F);
        for (int i = 0; i < 44; ++i)
            d[i] = char((k * 3 + i) & 0x7F);
        col.Add(QByteArray::fromHex("F000013703010B") + TARQ_Code_Module::PackTarq(p) + char(0xF7),
                QByteArray::fromHex("F000013703010D") + TARQ_Code_Module::PackTarq(d) + char(0xF7),
                "Preset " + QByteArray::number(k) + "   -   : Beat " + QByteArray::number(k));
    }
    return col;
}

QByteArray fullList()
{
    return PlaylistFile::CollectPlayList(fullStore());
}

// With bodies false, the file holds nothing but the 10002 tags.
QByteArray gatheredTags(bool bodies)
{
    const ColStrClass col = fullStore();
    QByteArray opens, middle, closes;
    for (qint64 k = 0; k < col.Count; ++k) {
        // Indices are zero-padded to four digits, e.g. 7 → "0007", and are used after both the
        // open and the close tag.
        const QByteArray n = QByteArray::number(k).rightJustified(4, '0');
        const QByteArray name = "<Name" + col.N[k] + "Name>";
        // Every opening tag comes before every body and every closing tag. So each List block's
        // close lies after all other entries' opens and bodies.
        opens += "<List" + n;
        if (bodies)
            middle += name + name + "<Prst" + col.P[k] + "Prst><Drum" + col.D[k] + "Drum>";
        closes += "List>" + n;
    }
    return opens + middle + closes;
}

void BM_ReadFullPlaylist(benchmark::State& state)
{
    const QByteArray content = fullList();
    // Only parsing is timed; the file content is built once before the loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaylistFile::GetPlayList(content));
    state.counters["bytes"] = double(content.size());
}
BENCHMARK(BM_ReadFullPlaylist)->Unit(benchmark::kMillisecond);

void BM_ReadGatheredTagsPlaylist(benchmark::State& state)
{
    // Arg 1 keeps names and dumps between the tags; Arg 0 leaves tags only. The entries counter
    // shows how many entries the parser returned for that layout.
    const QByteArray content = gatheredTags(state.range(0) != 0);
    qint64 entries = 0;
    for (auto _ : state) {
        const ColStrClass col = PlaylistFile::GetPlayList(content);
        // The count from the last pass is reported; every pass parses the same content.
        entries = col.Count;
        benchmark::DoNotOptimize(col);
    }
    state.counters["bytes"] = double(content.size());
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_ReadGatheredTagsPlaylist)->ArgName("bodies")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LoadAndShowFullPlaylist(benchmark::State& state)
{
    QTemporaryDir dir;
    A____A::MacX = true;
    // The preferences path points into the temporary directory, so the window's preference files
    // land there and are removed with it.
    App::Pref_Path = dir.path() + "/";
    const QString path = dir.filePath("full.pl3");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(fullList());
    f.close();
    Playlist* w = Playlist::instance();
    w->show();
    QApplication::processEvents();
    for (auto _ : state) {
        PaintWatch watch;
        w->PyGrid->viewport()->installEventFilter(&watch);
        w->LoadPlaylist(path);
        // Queues a viewport update, so the wait loop below always has a paint event to see, even
        // if LoadPlaylist schedules none itself.
        w->PyGrid->viewport()->update();
        while (!watch.painted)
            QApplication::processEvents();
        w->PyGrid->viewport()->removeEventFilter(&watch);
    }
    // The window is deleted before dir leaves scope and removes the playlist file and preference
    // path.
    delete w;
}
BENCHMARK(BM_LoadAndShowFullPlaylist)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform only when none is set, so a display can still be chosen
    // through the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
