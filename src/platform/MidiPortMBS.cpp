/*
 * Binds a port to the client core and connects it to system endpoints through MidiInputLink and
 * MidiOutputLink objects. An input port keeps one link per source, keyed by system name, and each
 * link raises Event_Read. An output port keeps one MidiOutputLink, which is reopened on each
 * destination it sends to.
 */
#include "platform/MidiPortMBS.h"

#include "platform/MidiInputLink.h"
#include "platform/MidiOutputLink.h"

MidiPortMBS::MidiPortMBS() = default;

MidiPortMBS::~MidiPortMBS()
{
    // Input links are dropped before the output link, which ends every handler that refers to this
    // port.
    m_sources.clear();
    m_out.reset();
}

void MidiPortMBS::bind(const MidiClientCorePtr& core, const QString& name, bool input)
{
    m_core = core;
    m_name = name;
    m_input = input;
    setStringProperty(kMIDIPropertyName, name.toLatin1());
    // The handle is 1 only while the core is live, so Handle() tells a caller whether this port
    // can work.
    setHandle(core && core->live() ? 1 : 0);
}

bool MidiPortMBS::ConnectSource(const MidiEndpointPtr& endpoint)
{
    if (!endpoint || !m_core || !m_core->live() || endpoint->systemName().empty())
        return false;
    const std::string& name = endpoint->systemName();
    // On an output port, connecting means opening the single output on this destination, which
    // replaces any earlier one.
    if (!m_input) {
        if (!m_out)
            m_out = std::make_unique<MidiOutputLink>(m_core->api, m_core->systemName);
        return m_out->openDestination(name, m_name);
    }
    // Any earlier link to this source goes first; if the new open fails, the source is left
    // disconnected.
    m_sources.erase(name);
    MidiEndpointMBS* source = endpoint.get();
    // The endpoint object is kept alive by the connection's handler.
    auto link = std::make_unique<MidiInputLink>(
        m_core->api, m_core->systemName, [this, source, keep = endpoint](const QByteArray& block) {
            MidiPacketListMBS list;
            // Each received block becomes a one-packet list; an empty block fails FillList and
            // raises nothing.
            if (list.FillList({MidiPacketMBS(block)}))
                Event_Read(source, list);
        });
    if (!link->openSource(name, m_name))
        return false;
    m_sources[name] = std::move(link);
    return true;
}

void MidiPortMBS::DisconnectSource(const MidiEndpointPtr& endpoint)
{
    if (!endpoint)
        return;
    if (m_input)
        m_sources.erase(endpoint->systemName());
    else if (m_out && m_out->destination() == endpoint->systemName())
        m_out->close();
}

bool MidiPortMBS::sendTo(const MidiEndpointMBS& dest, const MidiPacketListMBS& list)
{
    if (m_input || !m_core || !m_core->live() || dest.systemName().empty())
        return false;
    if (!m_out)
        m_out = std::make_unique<MidiOutputLink>(m_core->api, m_core->systemName);
    if (!m_out->openDestination(dest.systemName(), m_name))
        return false;
    bool ok = true;
    for (int i = 0; i < list.Count(); ++i)
        ok = m_out->send(list.Item(i).DataMemory()) && ok;
    return ok;
}
