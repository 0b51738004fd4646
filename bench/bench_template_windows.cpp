// The drum-beat template window's "Reset All": 128 drum-beat step changes,
// each sent and shown in the drum beat editor, against the wire time of its
// messages: 128 x 12 bytes at 320 us a byte, 492 ms.
#include "app/Pref_Module.h"
#include "app/ui/Pictures.h"
#include "drumbeat/LDrum_Seq.h"
#include "editor/ui/LMain.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"
#include "protocol/TARQ_Code_Module.h"
#include "templates/ui/TemplateS.h"
#include "templates/ui/TemplatesUi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

namespace {

// Seconds the 128 messages of one Reset All would take on the wire; both counters at the end are
// built from it.
constexpr double WireSeconds = 128 * 12 * 320e-6;

// Builds the program state the drum-beat template window needs and counts each message sent while
// it lives, not only those of Reset All.
struct Setup {
    Setup()
    {
        A____A::resetAll();
        // The same six header bytes App::Event_Open builds for generation 3.
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        Tarq_Functions_3::Fill_Labels_3();
        Pictures::LoadKnob();
        Pictures::LoadLeds();
        for (int s = 0; s < 200; ++s) {
            auto d = std::make_shared<VexoraTar_Seq>();
            d->Data = TARQ_Code_Module::PackTarq(QByteArray(44, '\0'));
            // Each of the 200 drum-beat slots gets its own object holding a packed 44-byte beat.
            A____A::TARQ_SEQ[size_t(s)] = d;
        }
        A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
        TemplatesUi::registerHooks();
        window = TemplateS::instance();
        // Every outgoing message only bumps count; no MIDI port is opened.
        Midi_Module::setSendBackend({[this](bool, const QByteArray&) { ++count; }, {}});
    }
    ~Setup()
    {
        // The backend is cleared first, as its lambda holds this and must not run once the object
        // is gone.
        Midi_Module::setSendBackend({});
        delete window;
        LMain::discard();
    }
    TemplateS* window = nullptr;
    long count = 0;
};

void BM_ResetAll(benchmark::State& state)
{
    Setup s;
    QByteArray beat(44, '\0');
    for (int i = 12; i < 44; ++i)
        beat[i] = char(0x55 + i);
    for (auto _ : state) {
        // Refilling is untimed, so each pass times Reset All alone, always starting from the same
        // full beat.
        state.PauseTiming();
        LDrum_Seq::DISPLAY_SEQ(beat); // every lane holds notes again
        // Refills the 32 x 4 = 128 values from the beat's bytes 12 to 43, two bits each: step 0
        // reads byte 0x55 + 12 = 0x61, giving k = 0..3 the values 1, 0, 2, 1.
        for (int st = 0; st < 32; ++st)
            for (int k = 0; k < 4; ++k)
                A____A::DMVal[size_t(st)][size_t(k)] = (uchar(beat[12 + st]) >> (2 * k)) & 3;
        state.ResumeTiming();
        s.window->SetFunction("Reset All");
    }
    // Any send outside Reset All, such as one from the refill, would also break this count.
    if (s.count != 128 * long(state.iterations()))
        state.SkipWithError("Reset All did not send 128 messages");
    // kIsRate divides iterations x 0.49152 s by the timed seconds: 0.49152 s of wire against 5 ms
    // a pass reads about 98.
    state.counters["wire_ms"] = WireSeconds * 1e3;
    // How many times faster than the wire can carry the 128 messages.
    state.counters["wire_over_program"] =
        benchmark::Counter(double(state.iterations()) * WireSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ResetAll)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless set: the platform is chosen when QApplication is built, so it must be set
    // before.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // After QApplication, since applicationDirPath needs the instance; the resource folder
    // defaults to Resources beside the binary's folder.
    if (qEnvironmentVariableIsEmpty("VX_RESOURCE_DIR"))
        qputenv("VX_RESOURCE_DIR",
                QDir(QCoreApplication::applicationDirPath() + "/../Resources").absolutePath().toLocal8Bit());
    // QApplication may already have taken its own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
