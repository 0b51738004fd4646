// Runs the simulated unit on the JACK server until interrupted, so a person can
// point the editor at it: choose its ports in the MIDI setup window.
#include "support/SimUnit.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SimUnit unit;
    if (!unit.ok()) {
        std::fprintf(stderr, "vxsimunit: no JACK server answers; start one (jackd -d dummy) first\n");
        return 1;
    }
    std::printf("Simulated unit running.\n  its input:  %s\n  its output: %s\nCtrl+C stops it.\n",
                qPrintable(unit.inputPortName()), qPrintable(unit.outputPortName()));
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
