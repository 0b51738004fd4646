/*
 * Backs an endpoint either with a listed system port, keeping only its name and properties, or
 * with a virtual port. A virtual source gets an output link and a virtual destination gets an
 * input link, both made on the shared client core. closeVirtual drops the links and clears the
 * handle only for virtual endpoints.
 */
#include "platform/MidiEndpointMBS.h"

#include "platform/MidiInputLink.h"
#include "platform/MidiOutputLink.h"
#include "platform/MidiSystemPorts.h"

MidiEndpointMBS::MidiEndpointMBS() = default;

MidiEndpointMBS::~MidiEndpointMBS()
{
    closeVirtual();
}

void MidiEndpointMBS::Received(const MidiPacketListMBS& list)
{
    if (!m_out)
        return;
    // Each packet goes out as one message; without a published source this does nothing.
    for (int i = 0; i < list.Count(); ++i)
        m_out->send(list.Item(i).DataMemory());
}

void MidiEndpointMBS::bindListed(RtMidi::Api api, const std::string& fullName)
{
    m_systemName = fullName;
    // Splits the system's full name into a model and a port name for this API; an empty model is
    // not stored.
    const auto [model, name] = MidiSystemPorts::split(api, fullName);
    setStringProperty(kMIDIPropertyName, name);
    if (!model.isEmpty())
        setStringProperty(kMIDIPropertyModel, model);
    setHandle(1);
}

bool MidiEndpointMBS::publishSource(const MidiClientCorePtr& core, const QString& name)
{
    setStringProperty(kMIDIPropertyName, name.toLatin1());
    if (!core || !core->live())
        return false;
    m_out = std::make_unique<MidiOutputLink>(core->api, core->systemName);
    if (!m_out->openVirtual(name)) {
        m_out.reset();
        return false;
    }
    setHandle(1);
    return true;
}

bool MidiEndpointMBS::publishDestination(const MidiClientCorePtr& core, const QString& name)
{
    setStringProperty(kMIDIPropertyName, name.toLatin1());
    if (!core || !core->live())
        return false;
    // Capturing this holds because the link stops its deliveries when destroyed, and it is
    // destroyed with or before this endpoint.
    m_in = std::make_unique<MidiInputLink>(core->api, core->systemName, [this](const QByteArray& block) {
        MidiPacketListMBS list;
        // Each block becomes a one-packet list; a block the list will not take raises no event.
        if (list.FillList({MidiPacketMBS(block)}))
            Event_Read(nullptr, list);
    });
    if (!m_in->openVirtual(name)) {
        m_in.reset();
        return false;
    }
    setHandle(1);
    return true;
}

void MidiEndpointMBS::closeVirtual()
{
    m_in.reset();
    m_out.reset();
    // A listed endpoint keeps handle 1; only virtual ones drop to 0.
    if (m_systemName.empty())
        setHandle(0);
}
