/*
 * Sets up and tears down the macOS MIDI client: one client with an output port and two input ports
 * (device and controller), plus separate clients for a virtual source and a virtual destination.
 * Initialisation reads the saved port settings, lists the devices, matches saved names to port
 * numbers and activates the matched ports, then installs the send backend and the output check.
 * KillMidi_OSX writes the settings, removes those hooks, closes the clients and releases
 * everything.
 */
#include "midi/Midi_OSX_Module.h"

#include "app/Shell.h"
#include "midi/Midi_Module.h"

namespace Midi_OSX_Module {

namespace {

void CreateVSource()
{
    clientVI = std::make_unique<MidiClientMBS>();
    clientVI->Init(QString::fromLatin1(kVirtualSourceName));
    CSourceVI = clientVI->CreateSource(QString::fromLatin1(kVirtualSourceName));
}

void CreateVDest()
{
    clientVO = std::make_unique<MidiClientMBS>();
    clientVO->Init(QString::fromLatin1(kVirtualDestName));
    outportVIR = std::make_shared<MidiInVirtual>();
    clientVO->CreateDestination(QString::fromLatin1(kVirtualDestName), outportVIR);
}

void findSavedPorts()
{
    using namespace Midi_Module;
    // Ports are found by their saved names, not their saved numbers; -1 leaves a port inactive.
    MIDI_IN_NUMBER = lastMatch(MIDI_IN_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MIDI_KBD_NUMBER = lastMatch(MIDI_KBD_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MIDI_OUT_NUMBER = lastMatch(MIDI_OUT_STRING, MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT);
}

} // namespace

int lastMatch(const QByteArray& saved, const A____A::Arr<QByteArray, 64>& labels, int count)
{
    // An empty saved name never matches.
    if (saved.isEmpty())
        return -1;
    int found = -1;
    // labels[i+1] is port i, and the loop stops at count or at the array's end. The last match
    // wins: with "A","B","A" in entries 1..3 and a count of 3, "a" gives 2.
    for (int i = 0; i < count && i + 1 < int(labels.size()); ++i)
        if (saved.compare(labels[size_t(i + 1)], Qt::CaseInsensitive) == 0)
            found = i;
    return found;
}

void warmUpClient()
{
    MidiClientMBS::warmUp(QString::fromLatin1(kClientName));
}

void Initialize_Midi_OSX()
{
    // A second initialisation first tears down the old one, which also writes the port file before
    // it is read again here.
    if (client)
        KillMidi_OSX();
    // The settings are read before matching, so findSavedPorts sees the saved names.
    Midi_Module::ReadWriteMidi(QStringLiteral("R"));

    MidiOSXPortIN = std::make_unique<MidiInPortInClass>();
    MidiOSXPortKbd = std::make_unique<MidiInPortKbdClass>();
    client = std::make_unique<MidiClientMBS>();
    client->Init(QString::fromLatin1(kClientName));
    // A handle of 0 means the client failed; only a message is shown, and setup continues.
    if (client->Handle() == 0)
        Shell::MsgBox(QStringLiteral("Couldn't create a MIDI Client..."));

    outport = std::make_unique<MidiPortMBS>();
    client->CreateOutputPort(QStringLiteral("outport"), *outport);
    client->CreateInputPort(QStringLiteral("inport"), *MidiOSXPortIN);
    client->CreateInputPort(QStringLiteral("inport"), *MidiOSXPortKbd);
    CreateVSource();
    CreateVDest();

    // The port lists must be filled before findSavedPorts matches against them.
    GetDeviceNamesOSX();
    findSavedPorts();
    if (Midi_Module::MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (Midi_Module::MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (Midi_Module::MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();

    Midi_Module::setSendBackend({MSBMidiActionOutSYX, MSBMidiActionOutCC});
    Midi_Module::setOutputCheck(outputOpen);
}

bool outputOpen()
{
    // Output counts as open only with a client, an output port and a current destination all
    // present.
    return client && outport && currentDest;
}

void KillMidi_OSX()
{
    // The settings are written before anything is closed.
    Midi_Module::ReadWriteMidi(QStringLiteral("W"));
    // The send backend and the output check are cleared before the clients close.
    Midi_Module::setSendBackend({});
    Midi_Module::setOutputCheck({});
    if (client)
        client->Close();
    if (clientVI)
        clientVI->Close();
    if (clientVO)
        clientVO->Close();
    MIDI_OUT_OSX_DEACTIVATE();
    MIDI_IN_OSX_DEACTIVATE();
    MIDI_KBD_OSX_DEACTIVATE();

    // The objects are released after the clients are closed, and the clients themselves go last.
    currentSource.reset();
    currentSourceKBD.reset();
    currentDest.reset();
    realSources.clear();
    realDestinations.clear();
    outportVIR.reset();
    CSourceVI.reset();
    MidiOSXPortIN.reset();
    MidiOSXPortKbd.reset();
    outport.reset();
    clientVO.reset();
    clientVI.reset();
    client.reset();
}

} // namespace Midi_OSX_Module
