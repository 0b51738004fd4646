#pragma once

#include <functional>

// The template stores install their operations here; until then nothing is added.
namespace Templates_Module::hooks {

// Appends a template of the given kind (1: drum beat) from the current values.
inline std::function<void(int kind)> ADDDCURTempl = [](int) {};

} // namespace Templates_Module::hooks
