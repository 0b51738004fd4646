#pragma once

// The program's one shared state. Every subsystem reads and writes these
// directly, on the GUI thread only. Pictures live beside it on the widget side
// (app/ui/Pictures.h) so that this header stays free of GUI types.

#include "protocol/Tarq_Prog.h"
#include "protocol/VexoraTar_Prog.h"
#include "protocol/VexoraTar_Seq.h"

#include <QByteArray>
#include <array>

namespace A____A {

template <typename T, int Last> using Arr = std::array<T, Last + 1>;          // bounds 0..Last
template <typename T, int A, int B> using Arr2 = std::array<std::array<T, B + 1>, A + 1>;

// Bank mirrors and edit-buffer copies
inline Arr<VexoraTar_ProgPtr, 200> TARQ_PRG;
inline Arr<VexoraTar_SeqPtr, 200> TARQ_SEQ;
inline VexoraTar_ProgPtr TARQ_PED;
inline VexoraTar_SeqPtr TARQ_SED;
inline Arr<VexoraTar_SeqPtr, 200> TARQ_SEQV2;
inline Arr<VexoraTar_SeqPtr, 200> TARQ_SEQV3;

// Clipboards
inline VexoraTar_ProgPtr COPY_PRG;
inline VexoraTar_SeqPtr COPY_SEQ;
inline Arr<Tarq_ProgPtr, 10000> COPY_TARQ;
inline int copy_tarq_COUNT = 0;
inline Arr<Tarq_ProgPtr, 10000> Drag_Prg;
inline int drag_prg_count = 0;
inline Arr<QByteArray, 9> COPYPAR;
inline int COPYPARTYPE = 0;

// Current values and positions
inline Arr<int, 63> GPVal{};
inline Arr<int, 63> GSVal{};
inline Arr<int, 63> GMVal{};
inline Arr<QByteArray, 63> GSLab;
inline Arr<int, 10> GSSVal{};
inline Arr<int, 10> LSeqParSV{};
inline Arr2<int, 31, 3> DMVal{};
inline int Cur_PST = 0;
inline int Cur_SEQ = 0;
inline int Cur_Cat = 0;
inline int Rec_PST = 0;
inline int ValTab = 0;
inline int ListTag = 0;
inline int MenuTag = 0;

// Naming tables (filled once at start-up)
inline Arr<QByteArray, 256> lab_FX3;
inline Arr<QByteArray, 256> lab_AM3;
inline Arr<QByteArray, 128> lab_FX2;
inline Arr<QByteArray, 128> lab_AM2;
inline Arr<QByteArray, 128> lab_MD2;
inline Arr<QByteArray, 128> lab_BP;
inline Arr<QByteArray, 256> lab_TB;
inline Arr2<QByteArray, 3, 10> lab_SAM;
inline Arr2<QByteArray, 3, 256> lab_SAMS;
inline Arr<int, 3> SeqMap{};
inline Arr<QByteArray, 31> CatLabel;

// SysEx headers and transfer data
inline QByteArray QHEAD;
inline QByteArray V2HEAD;
inline QByteArray SYSEXSTR;
inline QByteArray WriteStr;
inline QByteArray PlayList_P;
inline QByteArray PlayList_D;
inline QByteArray PlayList_N;

// Flags that steer sending and pending one-shot actions
inline bool GONOT = false;
inline bool COPY_PRG_ON = false;
inline bool COPY_SEQ_ON = false;
inline bool SAVE_PRG_ON = false;
inline bool ADD_TO_LIB_ON = false;
inline bool AddSeqTpl = false;
inline bool PlayList_ADD = false;
inline bool catchPst = false;
inline int WRTYPE = 0;
inline bool Receive_ON = false;
inline int Receive_TYPE = 0;
inline int Update_ON = 0;
inline int OKselect = 0;
inline QByteArray RenTxTType;
inline int RenTxTNo = 0;

// Window-open flags
inline bool PstBn_Win = false;
inline bool DrmBn_Win = false;
inline int SystemW_Win = 0;
inline int ExPed_Win = 0;
inline int Lhide_Win = 0;
inline int SeqL_Win = 0;
inline bool TempAMPWin = false;
inline bool TempFXWin = false;
inline bool TempDLYWin = false;

// Transfer timing (kept in the settings file)
inline int TimeIntRP = 0;
inline int TimeIntTP = 0;
inline int TimeIntTW = 0;
inline int TimeIntTC = 0;
inline int TimeIntTE = 0;
inline int TimeIntRW = 0;
inline int TimeIntRC = 0;
inline int TimeIntRE = 0;

// Templates
inline Arr2<QByteArray, 9, 1000> TEMPPAR;
inline Arr<int, 9> TEMPPARCol{};
inline Arr<QByteArray, 9> TEMPPARFile;
inline Arr<int, 9> TPLLEN{};

// Paths, settings-file values and editor geometry
inline QByteArray CDr;
inline Arr<QByteArray, 100> sss;
inline int NoInI = 0;
inline Arr<int, 31> SeqLimX{};
inline Arr<int, 3> SeqLimY{};
inline Arr<int, 10> TransPar{};

// Switches and constants
inline bool MacX = false;
inline QByteArray NL;
inline bool DebugOn = false;
inline bool StatusON = false;
inline bool FXPedState = false;

// Puts every property back to its program-load value. Start-up and tests use it.
void resetAll();

// Slot lookups that never read past the bank: nullptr outside 0..199.
VexoraTar_ProgPtr presetAt(int slot);
VexoraTar_SeqPtr drumAt(int slot);

} // namespace A____A
