/*
 * Keeps one process-wide send back end and output check in function-local statics; every send
 * calls whatever function is installed and does nothing when its slot is empty.
 */
#include "protocol/MidiOut.h"

namespace Midi_Module {

namespace {
SendBackend& backend()
{
    static SendBackend b;
    return b;
}
std::function<bool()>& outputCheck()
{
    static std::function<bool()> c;
    return c;
}
} // namespace

void setOutputCheck(std::function<bool()> check)
{
    outputCheck() = std::move(check);
}

bool outputReady()
{
    if (auto& c = outputCheck())
        return c();
    // Without a check, only an installed sysex sender counts, so a back end with just a cc sender
    // is not ready.
    return bool(backend().sysex);
}

void setSendBackend(SendBackend b)
{
    // A new back end brings its own check, if any.
    outputCheck() = {};
    backend() = std::move(b);
}

void Send_sysex(bool echo, const QByteArray& msg)
{
    // An empty message never reaches the back end.
    if (msg.isEmpty())
        return;
    if (auto& f = backend().sysex)
        f(echo, msg);
}

void Send_CC(bool echo, int status, int data1, int data2)
{
    if (auto& f = backend().cc)
        f(echo, status, data1, data2);
}

} // namespace Midi_Module
