/*
 * Drives the program's MIDI client. Init picks the MIDI system and fills a MidiClientCore that
 * every bound port and virtual endpoint shares, so Close can mark them all shut at once. Listings
 * are taken fresh when a count is asked for and cached for the Get calls that index them. Virtual
 * endpoints are tracked weakly and closed with the client. Objects registered by unique ID are
 * held strongly.
 */
#include "platform/MidiClientMBS.h"

#include "platform/MidiApiChoice.h"
#include "platform/MidiSystemPorts.h"

namespace {
// Holds one tag for every client; Init and warmUp both append it, so they build the same name.
QString& nameTag()
{
    static QString tag;
    return tag;
}
} // namespace

MidiClientMBS::MidiClientMBS() = default;

MidiClientMBS::~MidiClientMBS()
{
    Close();
}

void MidiClientMBS::setNameTag(const QString& tag)
{
    nameTag() = tag;
}

void MidiClientMBS::warmUp(const QString& name)
{
    MidiApiChoice::warmUp(name + nameTag());
}

// Each Init makes a fresh core, so ports bound earlier keep the old one.
void MidiClientMBS::Init(const QString& name)
{
    m_core = std::make_shared<MidiClientCore>();
    m_core->systemName = name + nameTag();
    // On JACK the probe's session lands in core->jack and stays open with the core.
    m_core->api = MidiApiChoice::choose(m_core->systemName, &m_core->jack);
    m_core->open = true;
    setStringProperty(kMIDIPropertyName, name.toLatin1());
    if (m_core->api != RtMidi::RTMIDI_DUMMY)
        MidiSystemPorts::addOwnClient(m_core->systemName);
    // Handle 0 marks that no MIDI system was chosen or the core is not open.
    setHandle(m_core->live() ? 1 : 0);
}

void MidiClientMBS::CreateOutputPort(const QString& name, MidiPortMBS& port)
{
    port.bind(m_core, name, false);
}

void MidiClientMBS::CreateInputPort(const QString& name, MidiPortMBS& port)
{
    port.bind(m_core, name, true);
}

MidiEndpointPtr MidiClientMBS::CreateSource(const QString& name)
{
    auto ep = std::make_shared<MidiEndpointMBS>();
    ep->publishSource(m_core, name);
    m_virtuals.push_back(ep);
    return ep;
}

bool MidiClientMBS::CreateDestination(const QString& name, const MidiEndpointPtr& endpoint)
{
    if (!endpoint)
        return false;
    // The endpoint is kept even when publishing fails, so Close still reaches it.
    m_virtuals.push_back(endpoint);
    return endpoint->publishDestination(m_core, name);
}

std::vector<MidiEndpointPtr> MidiClientMBS::listing(bool sources)
{
    std::vector<MidiEndpointPtr> out;
    // Without Init, or after Close, the listing is empty.
    if (!m_core || !m_core->live())
        return out;
    for (const auto& full : MidiSystemPorts::list(m_core->api, sources)) {
        auto ep = std::make_shared<MidiEndpointMBS>();
        ep->bindListed(m_core->api, full);
        out.push_back(std::move(ep));
    }
    return out;
}

int MidiClientMBS::NumberOfSources()
{
    // Replaces the cached listing, so indices from an earlier count may now name other endpoints.
    m_sources = listing(true);
    return int(m_sources.size());
}

MidiEndpointPtr MidiClientMBS::GetSource(int i) const
{
    return i >= 0 && i < int(m_sources.size()) ? m_sources[size_t(i)] : nullptr;
}

int MidiClientMBS::NumberOfDestinations()
{
    m_destinations = listing(false);
    return int(m_destinations.size());
}

MidiEndpointPtr MidiClientMBS::GetDestination(int i) const
{
    return i >= 0 && i < int(m_destinations.size()) ? m_destinations[size_t(i)] : nullptr;
}

MidiObjectMBS* MidiClientMBS::FindObjectByUniqueID(quint32 id) const
{
    auto it = m_byUniqueId.constFind(id);
    return it == m_byUniqueId.constEnd() ? nullptr : it->get();
}

void MidiClientMBS::registerUniqueID(quint32 id, std::shared_ptr<MidiObjectMBS> object)
{
    m_byUniqueId.insert(id, std::move(object));
}

bool MidiClientMBS::Send(MidiPortMBS& port, const MidiEndpointMBS* dest, const MidiPacketListMBS& list)
{
    if (!dest || !m_core || !m_core->live())
        return false;
    return port.sendTo(*dest, list);
}

void MidiClientMBS::Close()
{
    if (m_core) {
        m_core->open = false;
        // Dropping the core's session leaves the JACK client open while ports still hold it; it
        // closes with the last holder.
        m_core->jack.reset(); // the ports still open hold it until they go
    }
    // Only endpoints still held elsewhere are closed; expired ones are skipped.
    for (auto& w : m_virtuals)
        if (auto ep = w.lock())
            ep->closeVirtual();
    m_virtuals.clear();
    setHandle(0);
}
