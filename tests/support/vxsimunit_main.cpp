// Runs the simulated unit on the JACK server until interrupted, so a person can
// point the editor at it: choose its ports in the MIDI setup window.
// With --pads it also plays a pad controller on a port of its own: notes 60,
// 40 and 30, hard (velocity 127) then soft (3), every few seconds; choose that
// port as the controller port to try the drum pads and the kit window's learn mode.
#include "support/JackPeer.h"
#include "support/SimUnit.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SimUnit unit;
    // --gen2: a generation-2 unit, for the converter's receive.
    // --keep-edit: stores leave the edit buffers alone.
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--gen2")
            unit.setGeneration(2);
        else if (QByteArray(argv[i]) == "--keep-edit")
            unit.setKeepEditOnStore(true);
    }
    if (!unit.ok()) {
        std::fprintf(stderr, "vxsimunit: no JACK server answers; start one (jackd -d dummy) first\n");
        return 1;
    }
    std::printf("Simulated generation-%d unit running.\n  its input:  %s\n  its output: %s\nCtrl+C stops it.\n", unit.generation(),
                qPrintable(unit.inputPortName()), qPrintable(unit.outputPortName()));
    std::fflush(stdout);
    std::unique_ptr<JackPeer> pads;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pads") == 0) {
            pads = std::make_unique<JackPeer>("VxSimPads");
            if (pads->openVirtual())
                std::printf("  pads play on: %s\n", qPrintable(pads->outputPortName()));
        }
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    int tick = 0;
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (pads && ++tick % 40 == 0) {
            const char velocity = (tick / 40) % 2 ? 127 : 3;
            for (char note : {60, 40, 30}) {
                pads->send(QByteArray() + char(0x90) + note + velocity);
                pads->send(QByteArray() + char(0x80) + note + char(0));
            }
        }
    }
    return 0;
}
