/*
 * Declares an output device that is opened by RtMidi port index.
 */
#pragma once

#include "platform/WinMidiLayer.h"

#include <memory>

class RtMidiOut;

// An output device open on RtMidi.
class RtWinMidiOutPort : public WinMidiOutPort {
public:
    // nullptr when no RtMidi client can be made or the port does not open.
    static std::unique_ptr<RtWinMidiOutPort> open(unsigned port);
    ~RtWinMidiOutPort() override;

    bool send(const QByteArray& bytes) override;

private:
    RtWinMidiOutPort() = default;
    std::unique_ptr<RtMidiOut> m_out;
};
