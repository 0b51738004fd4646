/*
 * Holds one process-wide set of do-nothing views and points every view slot at them. install()
 * constructs it on the first call, whose constructor runs reset(); later calls re-register
 * nothing, so an entry point that replaced a slot calls reset() itself.
 */
#include "FuzzViews.h"

FuzzViews& FuzzViews::install()
{
    static FuzzViews views;
    return views;
}

FuzzViews::FuzzViews()
{
    reset();
}

void FuzzViews::reset()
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
    V2V3Slot::set(&v2v3);
    M_UPSlot::set(&up);
    DrumMapSlot::set(&drumMap);
}
