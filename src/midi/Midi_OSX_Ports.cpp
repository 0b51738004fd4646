// Listing, labels and the connection of the three ports.
#include "midi/Midi_OSX_Module.h"

#include "midi/Midi_Module.h"

#include <algorithm>

namespace Midi_OSX_Module {

namespace {

// Matches the 64-entry label tables; any port past the 64th is never listed.
constexpr int kMaxPorts = 64;

// A missing property gives an empty text, so a label still has all its separators.
QByteArray textOf(const MidiObjectMBS& o, const char* key)
{
    return o.StringProperty(key).value_or(QByteArray());
}

// The endpoints are rebuilt in listing order, so endpoints[n] belongs to labels[n + 1]. For
// example, 3 sources fill labels 1..3 and endpoints 0..2.
template <typename Count, typename Get>
void setup(Count count, Get get, int& portCount, A____A::Arr<QByteArray, 64>& labels,
           std::vector<MidiEndpointPtr>& endpoints)
{
    // Room for 64 ports each way; further ones are not offered.
    portCount = std::min(count(), kMaxPorts);
    // With no ports, only the count is set to 0. The old endpoints and labels stay as they were.
    if (portCount == 0)
        return;
    endpoints.clear();
    for (int i = 0; i < portCount; ++i) {
        MidiEndpointPtr ep = get(i);
        labels[size_t(i + 1)] = portLabel(ep);
        endpoints.push_back(std::move(ep));
    }
}

// Connects the chosen endpoint of one port; any refusal ends it quietly.
void activate(MidiPortMBS* port, int number, std::vector<MidiEndpointPtr>& list,
              const A____A::Arr<QByteArray, 64>& labels, MidiEndpointPtr& current, QByteArray& label)
{
    // A negative number means no port: the current endpoint and its label are forgotten. Nothing
    // is disconnected here, because the callers deactivate first.
    if (number < 0) {
        current.reset();
        label.clear();
        return;
    }
    // A number past the listing changes nothing, not even the current endpoint.
    if (number >= int(list.size()))
        return;
    // The endpoint becomes current before the connection is tried. A refused connection keeps it
    // current but leaves the label at the last one that worked.
    current = list[size_t(number)];
    if (!port || !port->ConnectSource(current))
        return;
    // Labels are one-based, so number 0 takes labels[1].
    label = labels[size_t(number + 1)];
}

// This only disconnects. The current endpoint is kept, and with no port or no endpoint nothing
// happens.
void deactivate(MidiPortMBS* port, const MidiEndpointPtr& current)
{
    if (port && current)
        port->DisconnectSource(current);
}

} // namespace

// A null endpoint gives just the separator. For example, model "M", name "P" and a wired device
// "D" give "M:P:D", and "M:P" when no device is found.
QByteArray portLabel(const MidiEndpointPtr& ep)
{
    if (!ep)
        return ":";
    QByteArray label = textOf(*ep, kMIDIPropertyModel) + ':' + textOf(*ep, kMIDIPropertyName);
    const QByteArray device = MSBGetDeviceNames(ep);
    if (!device.isEmpty())
        label += ':' + device;
    return label;
}

// The connection property is read as raw bytes, and the name of the first object found by its ID
// is returned. For example, bytes 00 00 01 02 give ID 258.
QByteArray MSBGetDeviceNames(const MidiEndpointPtr& ep)
{
    if (!ep || !client)
        return {};
    const auto ids = ep->BinaryProperty(kMIDIPropertyConnectionUniqueID);
    if (!ids)
        return {};
    // Big-endian 32-bit IDs; a cut-off last ID is not read.
    for (qsizetype off = 0; off + 4 <= ids->size(); off += 4) {
        const auto* b = reinterpret_cast<const uchar*>(ids->constData() + off);
        const quint32 id = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
        // A zero ID is skipped and not looked up.
        if (id == 0)
            continue;
        if (const MidiObjectMBS* o = client->FindObjectByUniqueID(id))
            return textOf(*o, kMIDIPropertyName);
    }
    return {};
}

// Fills the output count, the output labels and realDestinations; without a client, all three stay
// as they were.
void MSBSetupDestinations()
{
    if (!client)
        return;
    setup([] { return client->NumberOfDestinations(); }, [](int i) { return client->GetDestination(i); },
          Midi_Module::MIDIPORT_OUT_COUNT, Midi_Module::MIDIPORT_OUT_NAME, realDestinations);
}

// Fills the input tables shared by the device input and the controller input.
void MSBSetupSources()
{
    if (!client)
        return;
    setup([] { return client->NumberOfSources(); }, [](int i) { return client->GetSource(i); },
          Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME, realSources);
}

// Refreshes both tables; the chosen endpoints are not reconnected here.
void GetDeviceNamesOSX()
{
    MSBSetupDestinations();
    MSBSetupSources();
}

void MIDI_OUT_OSX_ACTIVATE()
{
    // The old endpoint is disconnected before the new one is connected, so the port never listens
    // to both.
    MIDI_OUT_OSX_DEACTIVATE();
    activate(outport.get(), Midi_Module::MIDI_OUT_NUMBER, realDestinations, Midi_Module::MIDIPORT_OUT_NAME,
             currentDest, Midi_Module::MIDI_OUT_STRING);
}

void MIDI_IN_OSX_ACTIVATE()
{
    MIDI_IN_OSX_DEACTIVATE();
    activate(MidiOSXPortIN.get(), Midi_Module::MIDI_IN_NUMBER, realSources, Midi_Module::MIDIPORT_IN_NAME,
             currentSource, Midi_Module::MIDI_IN_STRING);
}

void MIDI_KBD_OSX_ACTIVATE()
{
    MIDI_KBD_OSX_DEACTIVATE();
    activate(MidiOSXPortKbd.get(), Midi_Module::MIDI_KBD_NUMBER, realSources, Midi_Module::MIDIPORT_IN_NAME,
             currentSourceKBD, Midi_Module::MIDI_KBD_STRING);
}

void MIDI_OUT_OSX_DEACTIVATE()
{
    deactivate(outport.get(), currentDest);
}

void MIDI_IN_OSX_DEACTIVATE()
{
    deactivate(MidiOSXPortIN.get(), currentSource);
}

void MIDI_KBD_OSX_DEACTIVATE()
{
    deactivate(MidiOSXPortKbd.get(), currentSourceKBD);
}

} // namespace Midi_OSX_Module
