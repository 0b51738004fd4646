/*
 * Puts the shared state from A____A.h back to its program-load values and gives bank lookups that
 * return nullptr for out-of-range slots. Both rely on each Arr holding Last + 1 elements.
 */
#include "protocol/A____A.h"

namespace A____A {

namespace {
// fill({}) value-initialises each element: null pointers, empty byte arrays, zero ints.
template <typename A> void clearArr(A& a) { a.fill({}); }
// Two-level arrays are cleared one inner row at a time.
template <typename A> void clearArr2(A& a)
{
    for (auto& row : a)
        row.fill({});
}
} // namespace

void resetAll()
{
    clearArr(TARQ_PRG);
    clearArr(TARQ_SEQ);
    // reset() empties the single edit-buffer pointers, so they read as no record.
    TARQ_PED.reset();
    TARQ_SED.reset();
    clearArr(TARQ_SEQV2);
    clearArr(TARQ_SEQV3);

    COPY_PRG.reset();
    COPY_SEQ.reset();
    clearArr(COPY_TARQ);
    copy_tarq_COUNT = 0;
    clearArr(Drag_Prg);
    drag_prg_count = 0;
    clearArr(COPYPAR);
    COPYPARTYPE = 0;

    clearArr(GPVal);
    clearArr(GSVal);
    clearArr(GMVal);
    clearArr(GSLab);
    clearArr(GSSVal);
    clearArr(LSeqParSV);
    clearArr2(DMVal);
    // The chained assignment zeroes all seven current positions at once.
    Cur_PST = Cur_SEQ = Cur_Cat = Rec_PST = ValTab = ListTag = MenuTag = 0;

    clearArr(lab_FX3);
    clearArr(lab_AM3);
    clearArr(lab_FX2);
    clearArr(lab_AM2);
    clearArr(lab_MD2);
    clearArr(lab_BP);
    clearArr(lab_TB);
    clearArr2(lab_SAM);
    clearArr2(lab_SAMS);
    clearArr(SeqMap);
    clearArr(CatLabel);

    QHEAD.clear();
    V2HEAD.clear();
    SYSEXSTR.clear();
    WriteStr.clear();
    PlayList_P.clear();
    PlayList_D.clear();
    PlayList_N.clear();

    GONOT = COPY_PRG_ON = COPY_SEQ_ON = SAVE_PRG_ON = ADD_TO_LIB_ON = false;
    AddSeqTpl = PlayList_ADD = catchPst = Receive_ON = false;
    WRTYPE = Receive_TYPE = Update_ON = OKselect = RenTxTNo = 0;
    RenTxTType.clear();

    PstBn_Win = DrmBn_Win = TempAMPWin = TempFXWin = TempDLYWin = false;
    SystemW_Win = ExPed_Win = Lhide_Win = SeqL_Win = 0;

    TimeIntRP = TimeIntTP = TimeIntTW = TimeIntTC = TimeIntTE = 0;
    TimeIntRW = TimeIntRC = TimeIntRE = 0;

    clearArr2(TEMPPAR);
    clearArr(TEMPPARCol);
    clearArr(TEMPPARFile);
    clearArr(TPLLEN);

    CDr.clear();
    clearArr(sss);
    NoInI = 0;
    clearArr(SeqLimX);
    clearArr(SeqLimY);
    clearArr(TransPar);

    MacX = DebugOn = StatusON = FXPedState = false;
    NL.clear();
}

VexoraTar_ProgPtr presetAt(int slot)
{
    // Slots 0..199 give the stored entry, which may itself be null. -1 or 200 give nullptr, even
    // though the array has an element 200.
    return (slot >= 0 && slot < 200) ? TARQ_PRG[slot] : nullptr;
}

VexoraTar_SeqPtr drumAt(int slot)
{
    return (slot >= 0 && slot < 200) ? TARQ_SEQ[slot] : nullptr;
}

} // namespace A____A
