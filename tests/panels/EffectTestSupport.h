#pragma once

#include "support/SendRecorder.h"

// Shared set-up of the effect, delay and reverb panel tests.

#include "panels/ParameterModuleState.h"
#include "protocol/A____A.h"
#include "protocol/Sysex.h"

#include <QByteArray>

namespace FxTest {

// What start-up leaves behind that the panels rely on: the knob column grid.
inline void freshState()
{
    A____A::resetAll();
    for (int k = 0; k <= 10; ++k)
        ParameterModule::Kn_Col[k] = 68 * k + 9;
}

// The parameter-change message for preset parameter p = v.
inline QByteArray paramChange(int p, int v)
{
    return ::paramChange(0, p, v);
}

} // namespace FxTest
