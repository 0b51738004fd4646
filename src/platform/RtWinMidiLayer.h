#pragma once

// Our Windows MIDI devices on RtMidi: WinMM on Windows, and ALSA or JACK here,
// so the Windows back end runs on every system we build on.

#include "platform/WinMidiLayer.h"

#include <QByteArray>
#include <QList>

#include <memory>

class RtMidiIn;
class RtMidiOut;

class RtWinMidiLayer : public WinMidiLayer {
public:
    RtWinMidiLayer();
    ~RtWinMidiLayer() override;

    QList<QByteArray> inputNames() override;
    QList<QByteArray> outputNames() override;
    std::unique_ptr<WinMidiInPort> openInput(int id, int bufferSize, Deliver deliver) override;
    std::unique_ptr<WinMidiOutPort> openOutput(int id) override;

    // The client name of every port we open; our own ports are left out of
    // the listings, so an output can never be wired back into our own input.
    static const char* clientName();

private:
    RtMidiIn* inLister();
    RtMidiOut* outLister();

    std::unique_ptr<RtMidiIn> m_inLister;
    std::unique_ptr<RtMidiOut> m_outLister;
    bool m_inListerTried = false;
    bool m_outListerTried = false;
    // What the device numbers stood for at the latest listing.
    QList<QByteArray> m_lastIn, m_lastOut;
};
