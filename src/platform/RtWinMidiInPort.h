#pragma once

#include "platform/WinMidiLayer.h"

#include <memory>

class RtMidiIn;

// An input device open on RtMidi. Messages arrive on RtMidi's thread and are
// handed to the GUI thread whole, one queued call each.
class RtWinMidiInPort : public WinMidiInPort {
public:
    static std::unique_ptr<RtWinMidiInPort> open(unsigned port, int bufferSize, WinMidiLayer::Deliver deliver);
    ~RtWinMidiInPort() override;

private:
    RtWinMidiInPort() = default;
    static void received(double, std::vector<unsigned char>* msg, void* self);

    std::unique_ptr<RtMidiIn> m_in;
    WinMidiLayer::Deliver m_deliver;
    // Queued deliveries check this, so none runs after the port is closed.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
