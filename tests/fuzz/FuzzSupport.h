#pragma once

// Shared set-up of the fuzz entry points: a Qt core application, a private
// preferences folder, the naming tables and an initial user bank. Each entry
// point defines LLVMFuzzerTestOneInput; libFuzzer drives it, and the replay
// program feeds it the checked-in seeds so ordinary test runs cover it too.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace FuzzSupport {

// Once per process; every entry point calls it first. Ends with startProgram().
void init();
// The shared state as the program's start-up leaves it (no pictures, no MIDI,
// no files in the preferences folder unless an entry point wrote them).
void startProgram();
// The private preferences folder (App::Pref_Path points there), with a separator at the end.
QString prefDir();
// Writes data as the file name in the preferences folder.
void writePref(const char* name, const QByteArray& data);
QByteArray readPref(const char* name);
// A broken promise of the code under test: reported and ended like a crash,
// so libFuzzer keeps the input.
[[noreturn]] void fail(const char* what);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace FuzzSupport
