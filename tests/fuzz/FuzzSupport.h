#pragma once

// Shared set-up of the fuzz entry points: a Qt core application, a private
// preferences folder, the naming tables and an initial user bank. Each entry
// point defines LLVMFuzzerTestOneInput; libFuzzer drives it, and the replay
// program feeds it the checked-in seeds so ordinary test runs cover it too.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace FuzzSupport {

// Once per process; every entry point calls it first. Ends with startProgram().
void init();
// The start of an entry point over a file: init(), every window a do-nothing
// view (FuzzViews), the program as started, and the input written as the
// file `name` in the preferences folder (none: not written). Gives the input.
QByteArray start(const uint8_t* data, size_t size, const char* name = nullptr);
// The shared state as the program's start-up leaves it (no pictures, no MIDI,
// no files in the preferences folder unless an entry point wrote them).
void startProgram();
// The private preferences folder (App::Pref_Path points there), with a separator at the end.
QString prefDir();
// Writes data as the file name in the preferences folder.
void writePref(const char* name, const QByteArray& data);
QByteArray readPref(const char* name);
// The full path of a file in the preferences folder.
QString scratch(const char* name);
// Every file dialog from here on answers with path (an empty one cancels,
// as at start).
void chooseFile(const QString& path);
// From here on every SysEx message the program sends must be framed F0 ...
// F7 with only data bytes between (a unit reads anything else as a broken
// message; an empty one goes nowhere). Channel messages go unchecked. The
// messages are appended to `sent` when one is given.
void checkSends(std::vector<QByteArray>* sent = nullptr);
// Sends go nowhere again.
void stopSends();
// Write, read back, compare, for a format the program writes: `save` writes
// the file `name` in the preferences folder (false: nothing written), which
// must then hold `expected`; `readBack` reads it again and answers whether it
// brought back what was saved. Both get its path, and a file dialog answers
// with it. `what` names the data in a failure.
void saveAndReadBack(const char* name, const char* what, const QByteArray& expected,
                     const std::function<bool(const QString& path)>& save,
                     const std::function<bool(const QString& path)>& readBack);
// A broken promise of the code under test: reported and ended like a crash,
// so libFuzzer keeps the input.
[[noreturn]] void fail(const char* what);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace FuzzSupport
