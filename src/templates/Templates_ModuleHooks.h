#pragma once

#include <QByteArray>

#include <functional>

// The template stores install their operations here; until then nothing is added.
namespace Templates_Module::hooks {

// Appends a template of the given kind (1: drum beat) from the current values.
inline std::function<void(int kind)> ADDDCURTempl = [](int) {};

// Left empty until the template stores exist; the menu items that need them
// stay disabled meanwhile.
// Template data of a kind from the current values ("" for an unknown kind).
inline std::function<QByteArray(int kind)> CREATETempl;
// Sets and sends the parameters of a kind from template data; "" does nothing.
inline std::function<void(int kind, const QByteArray& data)> SENDTempl;
// Shows the template window of a kind.
inline std::function<void(int kind)> SHOWTempl;
// Whether a kind has a template window yet (its Templates item is enabled).
inline std::function<bool(int kind)> hasWindow;

} // namespace Templates_Module::hooks
