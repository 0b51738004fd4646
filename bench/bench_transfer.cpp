// Bank transfers against the simulated unit over JACK, and the OS update
// sender's pace. Per-step times are set against the wire time of the same
// bytes at 31250 baud (320 us a byte): a preset store and its acknowledge
// 100 bytes = 32 ms, a request and its preset dump 92 bytes = 29.4 ms; the
// sender against 3125 bytes/s. Run with a JACK server up and VX_MIDI_API=jack.
#include "bank/PacedSysexSender.h"
#include "bank/ui/M_REC.h"
#include "bank/ui/M_TRN.h"
#include "conversion/V2V3Actions.h"
#include "conversion/V2V3Module.h"
#include "app/Shell.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_OSX_Module.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"
#include "protocol/TARQ_Code_Module.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Connects the program's MIDI to the simulated unit; ok stays false unless the unit came up and
// both port numbers were found.
struct Rig {
    SimUnit unit;
    bool ok = false;

    Rig()
    {
        if (!unit.ok())
            return;
        Midi_OSX_Module::Initialize_Midi_OSX();
        using namespace Midi_Module;
        // The program's output is matched to the unit's input port name and its input to the
        // unit's output port name, each through lastMatch over the listed ports.
        MIDI_OUT_NUMBER = Midi_OSX_Module::lastMatch(unit.inputPortName().toLatin1(), MIDIPORT_OUT_NAME,
                                                     MIDIPORT_OUT_COUNT);
        MIDI_IN_NUMBER = Midi_OSX_Module::lastMatch(unit.outputPortName().toLatin1(), MIDIPORT_IN_NAME,
                                                    MIDIPORT_IN_COUNT);
        Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        // Both numbers must be 0 or more; the settle loop below runs only then.
        ok = MIDI_OUT_NUMBER >= 0 && MIDI_IN_NUMBER >= 0;
        // Let the fresh connection settle.
        for (int i = 0; i < 50 && ok; ++i) {
            // Up to 50 tries, each waiting 200 ms for the unit to have received one message, so at
            // most about 10 s.
            Midi_Module::Send_sysex(false, QByteArray::fromHex("F07E7F0601F7"));
            if (unit.waitReceived(1, std::chrono::milliseconds(200)))
                break;
        }
        // A last pause, then queued events are handled before any benchmark starts.
        QThread::msleep(200);
        QCoreApplication::processEvents();
    }
    // MIDI is closed whether or not the ports were found.
    ~Rig() { Midi_OSX_Module::KillMidi_OSX(); }
};

// Fills all 200 presets and drum beats with bytes of s % 100 and names "Bench 0" to "Bench 199",
// so each pass starts from the same bank.
void fillBank()
{
    A____A::resetAll();
    A____A::QHEAD = QByteArray::fromHex("F00001370301");
    A____A::MacX = true;
    for (int s = 0; s < 200; ++s) {
        auto p = std::make_shared<VexoraTar_Prog>();
        p->Data = TARQ_Code_Module::PackTarq(QByteArray(64, char(s % 100)));
        p->Name = "Bench " + QByteArray::number(s);
        A____A::TARQ_PRG[s] = p;
        auto d = std::make_shared<VexoraTar_Seq>();
        d->Data = TARQ_Code_Module::PackTarq(QByteArray(44, char(s % 100)));
        A____A::TARQ_SEQ[s] = d;
    }
}

// Milliseconds since t0 on the steady clock, with fractions.
double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

bool runUntilClosed(QWidget* w, std::chrono::seconds limit)
{
    // QPointer reads null once the window is deleted, so a window that deletes itself on close
    // ends the loop instead of being touched after deletion.
    QPointer<QWidget> p = w;
    const auto end = std::chrono::steady_clock::now() + limit;
    // True when the window is hidden or gone; false once the limit passes, with the window left
    // open.
    while (p && p->isVisible()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// 200 preset stores, each sent on its predecessor's acknowledge.
void BM_TransmitPresetStep(benchmark::State& state)
{
    if (!JackEnv::available()) {
        state.SkipWithError("no JACK server");
        return;
    }
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("ports not found");
        return;
    }
    // The clock spans every pass, bank refill and window set-up included, not only the link.
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        fillBank();
        A____A::Receive_TYPE = 1;
        auto* w = new M_TRN;
        w->ShowModal();
        w->StartCom_Action();
        if (!runUntilClosed(w, std::chrono::seconds(120))) {
            state.SkipWithError("transmit did not finish");
            break;
        }
    }
    // The total over 200 steps a pass: one 8 s pass gives 40 ms a step.
    state.counters["ms_per_step"] = msSince(t0) / (200.0 * double(state.iterations()));
    // 32 ms is 100 bytes x 0.32 ms; 40 ms a step reads 1.25.
    state.counters["ratio_to_wire"] = state.counters["ms_per_step"] / 32.0;
}
BENCHMARK(BM_TransmitPresetStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The whole bank: 400 requests, each 1 ms after the dump before it.
void BM_ReceiveBankStep(benchmark::State& state)
{
    if (!JackEnv::available()) {
        state.SkipWithError("no JACK server");
        return;
    }
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("ports not found");
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        fillBank();
        A____A::Receive_TYPE = 1;
        A____A::TimeIntRP = 0;
        auto* w = new M_REC;
        w->ShowModal();
        w->StartCom_Action();
        if (!runUntilClosed(w, std::chrono::seconds(120))) {
            state.SkipWithError("receive did not finish");
            break;
        }
    }
    // The 1 ms pause before each request is not the link's time.
    state.counters["ms_per_step"] = msSince(t0) / (400.0 * double(state.iterations())) - 1.0;
    // 29.44 ms is 92 bytes x 0.32 ms; one 14 s pass gives 35 - 1 = 34 ms a step, about 1.15.
    state.counters["ratio_to_wire"] = state.counters["ms_per_step"] / 29.44;
}
BENCHMARK(BM_ReceiveBankStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A generation-2 bank: 200 requests, each 20 ms after the reply before it.
// The pacing floor is 200 x 20 ms = 4.0 s; a real link adds 5.09 s of wire.
void BM_ReceiveGen2Bank(benchmark::State& state)
{
    if (!JackEnv::available()) {
        state.SkipWithError("no JACK server");
        return;
    }
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("ports not found");
        return;
    }
    // The unit answers as generation 2 and the converter is installed once, before the passes.
    rig.unit.setGeneration(2);
    V2V3Module::install();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        fillBank();
        // The same bytes App::Event_Open builds for generation 2.
        A____A::V2HEAD = QByteArray::fromHex("F00001370201");
        V2V3Module::resetAll();
        A____A::Receive_TYPE = 88;
        auto* w = new M_REC;
        w->ShowModal();
        w->StartCom_Action();
        // The save dialog is offered after the last drum beat: no chooser answers it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // The end is judged by 100 rows in the DrGridV2 grid within 120 s, not by the window
        // closing.
        while (V2V3Module::rowCount(V2V3View::DrGridV2) < 100 && std::chrono::steady_clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (V2V3Module::rowCount(V2V3View::DrGridV2) < 100) {
            state.SkipWithError("receive did not finish");
            break;
        }
        // The window then gets 5 s to close; a timeout here is not treated as an error.
        runUntilClosed(w, std::chrono::seconds(5));
    }
    const double ms = msSince(t0) / double(state.iterations());
    state.counters["s_total"] = ms / 1000.0;
    // A 9 s pass gives 2.25 times the floor.
    state.counters["ratio_to_4s_floor"] = ms / 4000.0;
}
BENCHMARK(BM_ReceiveGen2Bank)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The converter's transmission: 100 converted presets and 100 drum beats,
// each select + store + acknowledge. Wire time at 31250 baud: 5.66 s.
void BM_ConverterTransmit(benchmark::State& state)
{
    if (!JackEnv::available()) {
        state.SkipWithError("no JACK server");
        return;
    }
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("ports not found");
        return;
    }
    // Every question is answered yes, so none waits for a user; the handler is cleared at the end.
    Shell::setAskHandler([](const QString&) { return true; });
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // PauseTiming affects only the benchmark's own time; s_total comes from t0 and so spans
        // the preparation too.
        state.PauseTiming();
        fillBank();
        V2V3Module::resetAll();
        QByteArray f;
        // 100 presets of QHEAD, 0x02, a packed 64-byte body and 0xF7, followed by 100 drum beats
        // with 0x03 and a packed 44-byte body.
        for (int i = 0; i < 100; ++i)
            f += A____A::QHEAD + char(0x02) + TARQ_Code_Module::PackTarq(QByteArray(64, char(i % 90))) + char(0xF7);
        for (int i = 0; i < 100; ++i)
            f += A____A::QHEAD + char(0x03) + TARQ_Code_Module::PackTarq(QByteArray(44, char(i % 90))) + char(0xF7);
        V2V3Module::SortV3File(f);
        auto* w = new M_TRN;
        state.ResumeTiming();
        V2V3Actions::TransV3();
        w->StartCom_Action();
        if (!runUntilClosed(w, std::chrono::seconds(120))) {
            state.SkipWithError("transmission did not finish");
            break;
        }
    }
    const double ms = msSince(t0) / double(state.iterations());
    state.counters["s_total"] = ms / 1000.0;
    // 5.66 s is the wire time named above; a 6.8 s pass reads 1.2.
    state.counters["ratio_to_wire_5_66s"] = ms / 5660.0;
    Shell::setAskHandler({});
}
BENCHMARK(BM_ConverterTransmit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The OS sender handing 30000 bytes to an output that takes everything.
void BM_OsSenderPace(benchmark::State& state)
{
    qint64 bytes = 0;
    // The backend takes each message at once and adds its size to bytes.
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) { bytes += m.size(); }, {}});
    const QByteArray data(30000, '\x10');
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A fresh sender each pass; the loop below spins events until onDone fires, with no time
        // limit.
        PacedSysexSender sender;
        bool done = false;
        sender.onDone = [&] { done = true; };
        sender.send(data, 256);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    // kIsRate divides the byte total by the timed seconds.
    state.counters["bytes_per_s"] = benchmark::Counter(double(bytes), benchmark::Counter::kIsRate);
    // Bytes a second over 3125, the 31250 baud wire at 10 bits a byte: 30000 bytes in 9.6 s reads
    // 1.0.
    state.counters["ratio_to_3125"] = double(bytes) / (msSince(t0) / 1000.0) / 3125.0;
    // Cleared because the lambda holds bytes, a local of this function.
    Midi_Module::setSendBackend({});
}
BENCHMARK(BM_OsSenderPace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless set, before QApplication picks its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
