// The knob panels: a drag event on a knob down to the message handed to the
// send service, and a full repaint of the amp panel.
#include "app/Pref_Module.h"
#include "app/ui/Pictures.h"
#include "editor/LMainView.h"
#include "panels/ParameterModule.h"
#include "panels/ui/AmpClass.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"
#include "support/NullViews.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Hands out the amp panel under test to code that reaches panels through LMainSlot. All other
// members behave as in NullLMainView.
class Main : public NullLMainView {
public:
    AmpClassView* AmpC() override { return amp; }
    AmpClassView* amp = nullptr;
};

// Shared fixture that resets state, loads knob pictures, installs main in LMainSlot and routes
// sends to a lambda keeping the last message and a count. The destructor removes the backend and
// the slot before the members are destroyed.
struct Setup {
    Setup()
    {
        A____A::resetAll();
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        Pref_Module::Pref_Control[0] = 1;
        Pref_Module::Pref_Control[1] = 0;
        // Knob columns for k from 0 to 10 are 68k + 9: 9, 77, 145, up to 689.
        for (int k = 0; k <= 10; ++k)
            ParameterModule::Kn_Col[size_t(k)] = 68 * k + 9;
        Pictures::LoadKnob();
        main.amp = &amp;
        LMainSlot::set(&main);
        // The lambda captures this. It is safe to keep only while the fixture lives, which is why
        // the destructor clears the backend first.
        Midi_Module::setSendBackend({[this](bool, const QByteArray& m) { last = m; ++count; }, {}});
    }
    ~Setup()
    {
        Midi_Module::setSendBackend({});
        LMainSlot::clear(&main);
    }
    Main main;
    AmpClass amp;
    QByteArray last;
    long count = 0;
};

void drag(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void BM_KnobDragToSend(benchmark::State& state)
{
    Setup s;
    // The press starts the drag, so the later moves, sent with the left button held, count as drag
    // steps.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(39, 60), QPointF(39, 60), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.amp, &down);
    // Straight up and straight left of the drive knob: every event is a new value.
    const QPoint points[] = {{39, 56}, {9, 86}};
    int i = 0;
    for (auto _ : state) {
        drag(&s.amp, points[i]);
        i ^= 1;
    }
    // Each move must send exactly one message; any other count marks the run as an error.
    if (s.count != long(state.iterations()))
        state.SkipWithError("a drag step did not send exactly one message");
}
BENCHMARK(BM_KnobDragToSend);

void BM_AmpFullRepaint(benchmark::State& state)
{
    Setup s;
    // Sets (10 * p) % 100 for each p, e.g. 12 → 20, 13 → 30, 17 → 70, without sending, so the
    // paint shows non-default values.
    for (int p : {12, 13, 14, 15, 17})
        s.amp.SetValue(p, 10 * p % 100, false);
    QImage screen(409, 122, QImage::Format_ARGB32_Premultiplied);
    // A new QPainter is made each pass and ends when g leaves scope, so painter setup is part of
    // the timed paint.
    for (auto _ : state) {
        QPainter g(&screen);
        s.amp.Event_Paint(g);
    }
}
BENCHMARK(BM_AmpFullRepaint);

void BM_AmpBackground(benchmark::State& state)
{
    Setup s;
    // Times InitBack alone, apart from Event_Paint.
    for (auto _ : state)
        s.amp.InitBack();
}
BENCHMARK(BM_AmpBackground);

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
