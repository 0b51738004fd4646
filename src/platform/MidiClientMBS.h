#pragma once

// The program's MIDI client: it binds ports, publishes virtual ports, lists
// the system's sources and destinations and sends to one of them.

#include "platform/MidiClientCore.h"
#include "platform/MidiEndpointMBS.h"
#include "platform/MidiObjectMBS.h"
#include "platform/MidiPacketListMBS.h"
#include "platform/MidiPortMBS.h"

#include <QHash>

#include <memory>
#include <vector>

class MidiClientMBS : public MidiObjectMBS {
public:
    MidiClientMBS();
    ~MidiClientMBS() override;
    MidiClientMBS(const MidiClientMBS&) = delete;
    MidiClientMBS& operator=(const MidiClientMBS&) = delete;

    // Registers the client; Handle() is non-zero when a MIDI system took it.
    void Init(const QString& name);
    void CreateOutputPort(const QString& name, MidiPortMBS& port);
    void CreateInputPort(const QString& name, MidiPortMBS& port);
    // A new virtual source (without a MIDI system it passes nothing on).
    MidiEndpointPtr CreateSource(const QString& name);
    // Publishes endpoint as a virtual destination; false when that failed.
    bool CreateDestination(const QString& name, const MidiEndpointPtr& endpoint);

    // The listings are taken when the count is asked for; Get* reads that listing.
    int NumberOfSources();
    MidiEndpointPtr GetSource(int i) const;
    int NumberOfDestinations();
    MidiEndpointPtr GetDestination(int i) const;

    MidiObjectMBS* FindObjectByUniqueID(quint32 id) const;
    void registerUniqueID(quint32 id, std::shared_ptr<MidiObjectMBS> object);

    // Sends the packets through the output port to the destination; harmless
    // without one. False when nothing went out.
    bool Send(MidiPortMBS& port, const MidiEndpointMBS* dest, const MidiPacketListMBS& list);
    void Close();

    // Appended to the names other programs see, so parallel test runs never
    // share a name. The program itself leaves it empty.
    static void setNameTag(const QString& tag);
    // Start-up: lets the MIDI system's client open meanwhile (on JACK), for
    // the Init with this name that follows.
    static void warmUp(const QString& name);

private:
    std::vector<MidiEndpointPtr> listing(bool sources);

    MidiClientCorePtr m_core;
    std::vector<MidiEndpointPtr> m_sources, m_destinations;
    std::vector<std::weak_ptr<MidiEndpointMBS>> m_virtuals;
    QHash<quint32, std::shared_ptr<MidiObjectMBS>> m_byUniqueId;
};
