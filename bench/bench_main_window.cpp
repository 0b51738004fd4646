// The main window: from the program's start (naming tables, pictures, the
// bank mirror, the window built and opened) to its first paint, with the
// splash's deliberate delay left out; and a full repaint of the window.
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

// Notes the first paint of the window's content.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void startUp()
{
    A____A::resetAll();
    A____A::QHEAD = QByteArray::fromHex("F00001370301");
    for (int k = 0; k <= 10; ++k)
        ParameterModule::Kn_Col[size_t(k)] = 68 * k + 9;
    // Every picture is read from its file again, as at a real start.
    Pictures::resetAll();
    Pictures::LoadKnob();
    Pictures::LoadLeds();
    Tarq_Functions_3::Fill_Labels_3();
    for (int s = 0; s < 200; ++s) {
        auto p = std::make_shared<VexoraTar_Prog>();
        p->Data = TARQ_Code_Module::PackTarq(QByteArray(64, '\0'));
        p->Name = "Initial Preset";
        A____A::TARQ_PRG[s] = p;
        auto d = std::make_shared<VexoraTar_Seq>();
        d->Data = TARQ_Code_Module::PackTarq(QByteArray(44, '\0'));
        d->Name = "Initial Seq";
        A____A::TARQ_SEQ[s] = d;
    }
    A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
    A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    Midi_Module::setSendBackend({[](bool, const QByteArray&) {}, {}});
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
    for (auto _ : state)
        w->body()->repaint();
    LMain::discard();
    Midi_Module::setSendBackend({});
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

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
