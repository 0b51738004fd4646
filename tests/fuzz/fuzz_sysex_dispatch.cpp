// Bytes from the unit's port as the MIDI input hands them over, block by
// block, through the receive filter into the dispatcher and its handlers,
// with every window a do-nothing view.
//
// Input: one byte of switches (status text, traffic monitor, bank transfer
// running and its kind, playlist capture, preset bank window open, write
// capture), then blocks, each led by its length (255: the rest).

#include "FuzzSupport.h"

#include "bank/DrmBnView.h"
#include "midi/Midi_Module.h"
#include "protocol/A____A.h"
#include "support/NullViews.h"

namespace {

class FuzzMain : public NullLMainView {
public:
    FXClassView* FXC() override { return &fx; }
    AmpClassView* AmpC() override { return &amp; }
    CompClassView* CompC() override { return &comp; }
    DlyClassView* DlyC() override { return &dly; }
    RevClassView* RevC() override { return &rev; }
    MainClassView* MainC() override { return &main; }

private:
    NullFXClassView fx;
    NullAmpClassView amp;
    NullCompClassView comp;
    NullDlyClassView dly;
    NullRevClassView rev;
    NullMainClassView main;
};

class FuzzSeq : public NullLSeqView {
public:
    SeqClassView* SeqC() override { return &seq; }

private:
    NullSeqClassView seq;
};

class FuzzFlt : public NullSeqFltView {
public:
    SeqFiltContView* SFC() override { return &sfc; }

private:
    NullSeqFiltContView sfc;
};

struct Views {
    FuzzMain main;
    FuzzSeq seq;
    FuzzFlt flt;
    NullMidiIOView midiIO;
    NullDebugView debug;
    NullPstBnView pstBn;
    NullDrmBnView drmBn;
    NullM_RECView rec;
    NullM_TRNView trn;
    NullWriteSndView writeSnd;
    NullPlaylistView playlist;
    NullLbankView lbank;
    NullSystemWView systemW;
    NullExPedView exPed;
    NullLHideView lHide;
    NullTempFXView tempFX;
    NullTempAmpView tempAmp;
    NullTempDlyView tempDly;
    NullCntSetupView cntSetup;

    Views()
    {
        LMainSlot::set(&main);
        LSeqSlot::set(&seq);
        SeqFltSlot::set(&flt);
        MidiIOSlot::set(&midiIO);
        DebugSlot::set(&debug);
        PstBnSlot::set(&pstBn);
        DrmBnSlot::set(&drmBn);
        M_RECSlot::set(&rec);
        M_TRNSlot::set(&trn);
        WriteSndSlot::set(&writeSnd);
        PlaylistSlot::set(&playlist);
        LbankSlot::set(&lbank);
        SystemWSlot::set(&systemW);
        ExPedSlot::set(&exPed);
        LHideSlot::set(&lHide);
        TempFXSlot::set(&tempFX);
        TempAmpSlot::set(&tempAmp);
        TempDlySlot::set(&tempDly);
        CntSetupSlot::set(&cntSetup);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    static Views views;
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
