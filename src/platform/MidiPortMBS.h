#pragma once

// A port of the program's client. An input port raises Event_Read for what
// its connected sources send; an output port carries sends to a destination.

#include "platform/MidiClientCore.h"
#include "platform/MidiEndpointMBS.h"
#include "platform/MidiObjectMBS.h"
#include "platform/MidiPacketListMBS.h"

#include <map>
#include <memory>
#include <string>

class MidiInputLink;
class MidiOutputLink;

class MidiPortMBS : public MidiObjectMBS {
public:
    MidiPortMBS();
    ~MidiPortMBS() override;
    MidiPortMBS(const MidiPortMBS&) = delete;
    MidiPortMBS& operator=(const MidiPortMBS&) = delete;

    // False when the endpoint is gone or the system refused the connection.
    bool ConnectSource(const MidiEndpointPtr& endpoint);
    void DisconnectSource(const MidiEndpointPtr& endpoint);

    // What arrives from a connected source, one packet per message, on the GUI thread.
    virtual void Event_Read(MidiEndpointMBS* /*source*/, const MidiPacketListMBS& /*packets*/) {}

private:
    friend class MidiClientMBS;

    void bind(const MidiClientCorePtr& core, const QString& name, bool input);
    bool sendTo(const MidiEndpointMBS& dest, const MidiPacketListMBS& list);

    MidiClientCorePtr m_core;
    QString m_name;
    bool m_input = false;
    std::map<std::string, std::unique_ptr<MidiInputLink>> m_sources;
    std::unique_ptr<MidiOutputLink> m_out;
};
