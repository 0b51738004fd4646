#pragma once

// A MIDI endpoint: a system source or destination from a listing, or one of
// the program's own virtual ports. A virtual source passes on what it is
// given; a virtual destination raises Event_Read for what arrives.

#include "platform/MidiClientCore.h"
#include "platform/MidiObjectMBS.h"
#include "platform/MidiPacketListMBS.h"

#include <memory>
#include <string>

class MidiInputLink;
class MidiOutputLink;

class MidiEndpointMBS : public MidiObjectMBS {
public:
    MidiEndpointMBS();
    ~MidiEndpointMBS() override;

    // Virtual source: hands the packets to every program that reads it.
    void Received(const MidiPacketListMBS& list);

    // Virtual destination: what other programs sent (on the GUI thread).
    virtual void Event_Read(MidiEndpointMBS* /*source*/, const MidiPacketListMBS& /*packets*/) {}

    // The system's own name of a listed port (empty for virtual ones).
    const std::string& systemName() const { return m_systemName; }

private:
    friend class MidiClientMBS;

    void bindListed(RtMidi::Api api, const std::string& fullName);
    bool publishSource(const MidiClientCorePtr& core, const QString& name);
    bool publishDestination(const MidiClientCorePtr& core, const QString& name);
    void closeVirtual();

    std::string m_systemName;
    std::unique_ptr<MidiOutputLink> m_out;
    std::unique_ptr<MidiInputLink> m_in;
};

using MidiEndpointPtr = std::shared_ptr<MidiEndpointMBS>;
