// Template files and applying templates: a full store's file read with its
// list rebuilt in the window, and a filter-step template applied, against the
// time its 32 parameter changes take on the MIDI wire.
#include "app/App.h"
#include "app/Shell.h"
#include "app/ui/Pictures.h"
#include "editor/ui/LMain.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"
#include "templates/Templates_Module.h"
#include "templates/ui/TempAmp.h"
#include "templates/ui/TemplatesUi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 32 messages of 12 bytes at 320 us a byte.
constexpr double StepTemplateWireSeconds = 32 * 12 * 320e-6;

// Fresh globals, the generation-3 header, the naming tables and the template window hooks, shared
// by the window and the apply benchmark.
void setUpProgram()
{
    A____A::resetAll();
    A____A::QHEAD = QByteArray::fromHex("F00001370301");
    A____A::MacX = true;
    Tarq_Functions_3::Fill_Labels_3();
    TemplatesUi::registerHooks();
}

// A store filled to Templates_Module::Capacity: each record is 8 bytes of i % 10 and a name padded
// to 50 characters, so record 3 is eight bytes of 3, then "Amp 3" and 45 spaces.
QByteArray fullAmpFile()
{
    QByteArray text = Templates_Module::openTag(2);
    for (int i = 0; i < Templates_Module::Capacity; ++i) {
        QByteArray rec(8, char(i % 10));
        text += rec + ("Amp " + QByteArray::number(i)).leftJustified(50, ' ');
    }
    return text + Templates_Module::closeTag(2);
}

void BM_LoadFullFileIntoTheWindow(benchmark::State& state)
{
    setUpProgram();
    QTemporaryDir dir;
    const QString path = dir.filePath("full.ta2");
    {
        // The inner scope closes the file, flushing it, before anything reads it.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(fullAmpFile());
    }
    // Every file request is answered with the written file, so loading opens no dialog.
    Shell::setFileChooser([path](const Shell::FileRequest&) { return path; });
    // The window is shown once; each pass reloads the file into it.
    Templates_Module::SHOWTempl(2);
    for (auto _ : state) {
        Templates_Module::LOADTempl(2);
        benchmark::DoNotOptimize(A____A::TEMPPARCol[2]);
    }
    // After the last pass the window's count must equal the records written.
    if (A____A::TEMPPARCol[2] != Templates_Module::Capacity)
        state.SkipWithError("the file did not load");
    // The chooser is restored before the temporary folder and its file are removed at scope end.
    Shell::setFileChooser({});
    LMain::discard();
}
BENCHMARK(BM_LoadFullFileIntoTheWindow)->Unit(benchmark::kMillisecond);

void BM_ParseFullFile(benchmark::State& state)
{
    // The same bytes go straight to the parser, with no file, chooser or window.
    const QByteArray data = fullAmpFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(Templates_Module::parseTemplateFile(2, data));
}
BENCHMARK(BM_ParseFullFile)->Unit(benchmark::kMicrosecond);

void BM_ApplyStepTemplate(benchmark::State& state)
{
    setUpProgram();
    int sent = 0;
    // sent is captured by reference, so the backend is cleared before the function returns.
    Midi_Module::setSendBackend({[&](bool, const QByteArray&) { ++sent; }, {}});
    QByteArray steps;
    // 32 step values: odd k gives 128 + k, even k gives 3k, so 0, 129, 6, 131 and so on up to 90
    // and 159.
    for (int k = 0; k < 32; ++k)
        steps += char(k % 2 ? 128 + k : k * 3);
    for (auto _ : state)
        Templates_Module::SENDTempl(9, steps);
    Midi_Module::setSendBackend({});
    // Each application must send exactly 32 messages; wire_x then divides iterations x 0.12288 s
    // by the timed seconds.
    if (sent != 32 * int(state.iterations()))
        state.SkipWithError("not 32 messages a template");
    // How many times faster than the wire the program gets the template out.
    state.counters["wire_x"] = benchmark::Counter(double(state.iterations()) * StepTemplateWireSeconds,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ApplyStepTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless set, before QApplication picks its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VX_RESOURCE_DIR"))
        qputenv("VX_RESOURCE_DIR", QDir(QCoreApplication::applicationDirPath() + "/../Resources").absolutePath().toLocal8Bit());
    // Preferences go to a folder removed when main returns, after every benchmark, and the path
    // ends in "/" as App::Pref_Path expects.
    QTemporaryDir prefs;
    App::Pref_Path = prefs.path() + "/";
    // Pictures are loaded once for all benchmarks.
    Pictures::LoadKnob();
    Pictures::LoadLeds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
