// Bytes from the unit's port as the MIDI input hands them over, block by
// block, through the receive filter into the dispatcher and its handlers,
// with every window a do-nothing view.
//
// Input: one byte of switches (status text, traffic monitor, bank transfer
// running and its kind, playlist capture, preset bank window open, write
// capture), then blocks, each led by its length (255: the rest).

#include "FuzzSupport.h"

#include "FuzzViews.h"
#include "midi/Midi_Module.h"
#include "protocol/A____A.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    FuzzViews::install();
    if (size == 0)
        return 0;
    FuzzSupport::startProgram();
    Midi_Module::midimex.clear();
    Midi_Module::SongPos = 0;

    const uint8_t sw = data[0];
    A____A::StatusON = sw & 0x01;
    A____A::DebugOn = sw & 0x02;
    A____A::Receive_ON = sw & 0x04;
    A____A::PlayList_ADD = sw & 0x08;
    A____A::PstBn_Win = sw & 0x10;
    A____A::Receive_TYPE = (sw >> 5) & 0x03;
    A____A::WRTYPE = (sw & 0x80) ? 2 : 0;

    size_t pos = 1;
    while (pos < size) {
        size_t len = data[pos++];
        if (len == 255 || pos + len > size)
            len = size - pos;
        Midi_Module::SysexFilter(FuzzSupport::bytes(data + pos, len));
        pos += len;
        // The dispatch always ends with sending allowed again.
        if (A____A::GONOT)
            FuzzSupport::fail("GONOT left set after a dispatch");
    }
    return 0;
}
