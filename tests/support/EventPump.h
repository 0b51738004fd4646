#pragma once

// Lets the application's events run until a condition holds, for tests that
// wait on MIDI arriving through the event loop.

#include <chrono>
#include <functional>

namespace EventPump {

// True as soon as pred holds; false once timeout has passed without it.
bool until(const std::function<bool()>& pred, std::chrono::milliseconds timeout);

} // namespace EventPump
