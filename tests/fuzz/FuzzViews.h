#pragma once

// Every window the core can reach, as a do-nothing view, registered once for
// the process: the dispatch and the file loaders show what they would show
// into these. An entry point that checks what a window gets registers its own
// view over the one here.

#include "support/NullViews.h"

class FuzzViews {
public:
    // Registers the views (once) and gives them.
    static FuzzViews& install();

    // Puts back the view of every slot an entry point may have replaced.
    void reset();

private:
    FuzzViews();

    class Main : public NullLMainView {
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

    class Seq : public NullLSeqView {
    public:
        SeqClassView* SeqC() override { return &seq; }

    private:
        NullSeqClassView seq;
    };

    class Flt : public NullSeqFltView {
    public:
        SeqFiltContView* SFC() override { return &sfc; }

    private:
        NullSeqFiltContView sfc;
    };

    Main main;
    Seq seq;
    Flt flt;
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
    NullV2V3View v2v3;
    NullM_UPView up;
    NullDrumMapView drumMap;
};
