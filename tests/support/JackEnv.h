#pragma once

#include <QString>

// The JACK server that scripts/test starts for the run.
namespace JackEnv {

// True when a JACK server answers (without starting one).
bool available();

// A client name no other test process uses.
QString uniqueName(const QString& stem);

} // namespace JackEnv

// Skips the current test when there is no JACK server to talk to.
#define VX_REQUIRE_JACK()                                                        \
    do {                                                                         \
        if (!JackEnv::available())                                               \
            GTEST_SKIP() << "no JACK server (scripts/test starts one)";          \
    } while (0)
