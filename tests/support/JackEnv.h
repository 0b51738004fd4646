#pragma once

#include <QString>

// The JACK server that scripts/test starts for the run.
namespace JackEnv {

// True when a JACK server answers (without starting one).
bool available();

// True when the environment variable VX_REQUIRE_JACK is set (scripts/test
// sets it): a missing server is then a failure, not a reason to skip.
bool required();

// A client name no other test process uses.
QString uniqueName(const QString& stem);

} // namespace JackEnv

// Skips the current test when there is no JACK server to talk to, or fails it
// when the run requires one.
#define VX_REQUIRE_JACK()                                                        \
    do {                                                                         \
        if (!JackEnv::available()) {                                             \
            if (JackEnv::required())                                             \
                FAIL() << "no JACK server, and VX_REQUIRE_JACK is set";          \
            GTEST_SKIP() << "no JACK server (scripts/test starts one)";          \
        }                                                                        \
    } while (0)
