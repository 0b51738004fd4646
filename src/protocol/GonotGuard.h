#pragma once

#include "protocol/A____A.h"

// Sets the display-only flag for a scope and clears it on every way out, so
// no error can leave sending switched off.
class GonotGuard {
public:
    GonotGuard() { A____A::GONOT = true; }
    ~GonotGuard() { A____A::GONOT = false; }
    GonotGuard(const GonotGuard&) = delete;
    GonotGuard& operator=(const GonotGuard&) = delete;
};
