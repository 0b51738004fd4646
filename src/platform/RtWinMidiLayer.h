#pragma once

// Our Windows MIDI devices on RtMidi: WinMM on Windows, and ALSA or JACK here,
// so the Windows back end runs on every system we build on.

#include "platform/WinMidiLayer.h"

#include <RtMidi.h>

#include <string>
#include <vector>

class RtWinMidiLayer : public WinMidiLayer {
public:
    RtWinMidiLayer();

    QList<QByteArray> inputNames() override;
    QList<QByteArray> outputNames() override;
    std::unique_ptr<WinMidiInPort> openInput(int id, int bufferSize, Deliver deliver) override;
    std::unique_ptr<WinMidiOutPort> openOutput(int id) override;

    // The client name of every device we open. Our own ports are left out of
    // the listings, so an output can never be wired back into our own input.
    static QString clientName();

private:
    RtMidi::Api m_api;
    // What the device numbers stood for at the latest listing; an open finds
    // that port again by its name, since other programs' ports come and go.
    std::vector<std::string> m_lastIn, m_lastOut;
};
