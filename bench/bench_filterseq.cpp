// The filter sequencer: one offset-drag event (32 step changes, each sent
// and shown) and a full repaint of the step bars. The drag is compared with
// its wire time: 32 messages of 12 bytes at 320 us a byte, 123 ms.
#include "app/Pref_Module.h"
#include "app/ui/Pictures.h"
#include "filterseq/ui/HandleBar.h"
#include "filterseq/ui/SeqFiltCont.h"
#include "filterseq/ui/SeqFlt.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

namespace {

constexpr double WireSeconds = 32 * 12 * 320e-6;

struct Setup {
    Setup()
    {
        A____A::resetAll();
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        Pref_Module::Pref_Control[0] = 1;
        Pictures::LoadLeds();
        for (int s = 0; s < 32; ++s)
            A____A::GPVal[size_t(32 + s)] = (s * 13) % 100 + (s % 3 ? 0 : 128);
        SeqFlt::registerView();
        window = SeqFlt::instance();
        Midi_Module::setSendBackend({[this](bool, const QByteArray&) { ++count; }, {}});
    }
    ~Setup()
    {
        Midi_Module::setSendBackend({});
        delete window;
    }
    SeqFlt* window = nullptr;
    long count = 0;
};

void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void BM_OffsetDragEvent(benchmark::State& state)
{
    Setup s;
    HandleBar* bar = s.window->Rectangle2;
    mouse(bar, QEvent::MouseButtonPress, {3, 100}, Qt::LeftButton);
    // Between two heights: every event is a new offset and rewrites 32 steps.
    const QPoint points[] = {{3, 60}, {3, 70}};
    int i = 0;
    for (auto _ : state) {
        mouse(bar, QEvent::MouseMove, points[i], Qt::LeftButton);
        i ^= 1;
    }
    if (s.count != 32 * long(state.iterations()))
        state.SkipWithError("a drag event did not send 32 messages");
    state.counters["wire_ms"] = WireSeconds * 1e3;
    // How many times faster than the wire can carry the event's messages.
    state.counters["wire_over_program"] =
        benchmark::Counter(double(state.iterations()) * WireSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OffsetDragEvent)->Unit(benchmark::kMicrosecond);

void BM_StepBarsFullRepaint(benchmark::State& state)
{
    Setup s;
    SeqFiltCont* c = s.window->sfc;
    QImage screen(c->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        c->render(&screen);
}
BENCHMARK(BM_StepBarsFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VX_RESOURCE_DIR"))
        qputenv("VX_RESOURCE_DIR",
                QDir(QCoreApplication::applicationDirPath() + "/../Resources").absolutePath().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
