/*
 * Gives each view interface a class whose overrides do nothing and whose getters return fixed
 * answers: empty byte arrays, false, -1, 0, true from takeDump, and null sub-views. A fake derives
 * from one of these, overrides only the calls it records or answers, and is passed wherever the
 * code under test takes the interface. Setters store nothing, so no getter here reflects an
 * earlier call.
 */
#pragma once

// Views that do nothing, one per view interface. Test fakes derive from these
// and override only what they check; the windows implement the interfaces
// themselves, so one that forgets a call does not compile.

#include "bank/DrmBnView.h"
#include "bank/M_RECView.h"
#include "bank/M_TRNView.h"
#include "bank/M_UPView.h"
#include "bank/PstBnView.h"
#include "bank/WriteSndView.h"
#include "conversion/V2V3View.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "filterseq/SeqFiltContView.h"
#include "filterseq/SeqFltView.h"
#include "library/LbankView.h"
#include "mapping/CntSetupView.h"
#include "mapping/DrumMapView.h"
#include "midi/DebugView.h"
#include "midi/MidiIOView.h"
#include "panels/FXClassView.h"
#include "panels/KnobPanelView.h"
#include "panels/MainClassView.h"
#include "panels/SeqClassView.h"
#include "playlist/PlaylistView.h"
#include "system/ExPedView.h"
#include "system/LHideView.h"
#include "system/SystemWView.h"
#include "templates/TempAmpView.h"
#include "templates/TempDlyView.h"
#include "templates/TempFXView.h"

class NullDrmBnView : public DrmBnView {
public:
    void setPrGridName(int, const QByteArray&) override {}
};

class NullM_RECView : public M_RECView {
public:
    void setStat(const QByteArray&) override {}
    void setPBar(int) override {}
    void Fire_Req(int, int, int) override {}
    void close() override {}
    void ShowModal() override {}
    void Fire_ReqV2(int, int, int) override {}
    // Reports success, so code that checks the result carries on as if the dump had been taken.
    bool takeDump(int, bool) override { return true; }
};

class NullM_TRNView : public M_TRNView {
public:
    void TransmitVxt() override {}
    // Returns at once, so code after the call runs in the same step of the test.
    void ShowModal() override {}
    void setV3A(bool) override {}
};

class NullPstBnView : public PstBnView {
public:
    void setPrGridName(int, const QByteArray&) override {}
    // Returns -1 and not any row index, and selectRow does not change it; a fake that needs a
    // selection overrides both so they agree.
    int selectedRow() const override { return -1; }
    void selectRow(int) override {}
};

class NullWriteSndView : public WriteSndView {
public:
    void setRenTxT(const QByteArray&) override {}
    void show() override {}
    void close() override {}
    void setV3A(bool) override {}
    // Always 0; a fake overrides this to steer code that branches on kind.
    int kind() const override { return 0; }
};

class NullLSeqView : public LSeqView {
public:
    void setPrGridName(int, const QByteArray&) override {}
    void enableEditPaste() override {}
    void setParTMP(const QByteArray&) override {}
    void setSeqLed(bool) override {}
    void setRunnerSVisible(bool) override {}
    void runBar(int, bool) override {}
    void hideWindow() override {}
    // No sequence panel; code that follows SeqC() gets null unless a fake returns a
    // NullSeqClassView or a panel of its own.
    SeqClassView* SeqC() override { return nullptr; }
    void showWindow() override {}
    int selectedRow() const override { return -1; }
    void selectRow(int) override {}
    void ParLevSlid(int, int) override {}
    void setSampleName(int, const QByteArray&) override {}
    void placeStepLed(int, int, bool, int) override {}
};

class NullLMainView : public LMainView {
public:
    void setStatus(const QByteArray&) override {}
    void setCurPNo(const QByteArray&) override {}
    void setCurPName(const QByteArray&) override {}
    void setCurBNo(const QByteArray&) override {}
    void setCurBName(const QByteArray&) override {}
    // Both names read back empty, whatever setCurBName or setCurPName were given.
    QByteArray curBName() const override { return {}; }
    QByteArray curPName() const override { return {}; }
    void ParameterSensing(bool) override {}
    // Each panel getter returns null; a fake that must see panel calls returns one of the panel
    // classes below, such as NullFXClassView or NullAmpClassView.
    FXClassView* FXC() override { return nullptr; }
    AmpClassView* AmpC() override { return nullptr; }
    CompClassView* CompC() override { return nullptr; }
    DlyClassView* DlyC() override { return nullptr; }
    RevClassView* RevC() override { return nullptr; }
    MainClassView* MainC() override { return nullptr; }
    void setParVVV(int, const QByteArray&) override {}
    void setMFXLab(int, const QByteArray&) override {}
    void setVarLab(const QByteArray&) override {}
    void setBoostLab(const QByteArray&) override {}
    void setParLFXVisible(int, bool) override {}
    // Always false, even after setParLFXVisible(n, true).
    bool isParLFXVisible(int) const override { return false; }
    void setOnOffSw(int, int) override {}
    void setSourceSw(int, bool) override {}
    void setParLedM(int, bool) override {}
    void setSeqLed(bool) override {}
    void setPedLed(bool) override {}
};

class NullSeqFiltContView : public SeqFiltContView {
public:
    void SetValue(int, int) override {}
    void setMode(int) override {}
    void setDrawCursor(bool) override {}
};

class NullSeqFltView : public SeqFltView {
public:
    // No content view; NullSeqFiltContView above is the fake to return instead.
    SeqFiltContView* SFC() override { return nullptr; }
    void setGen(int, int) override {}
    void setRunner1Visible(bool) override {}
    void runBar(int, bool) override {}
    void showWithin() override {}
};

class NullLbankView : public LbankView {
public:
    void AddCurrentPrDb() override {}
    void setLbGridSelectedCell(int, const QByteArray&) override {}
    void setLbGridEnabled(bool) override {}
    void showWindow() override {}
    void hideWindow() override {}
    void setCatLabelFont(int, bool, int) override {}
    void setCatArrTop(int) override {}
    void setCatCount(int, const QByteArray&) override {}
    void setLbGridVisible(bool) override {}
    void reloadLbGrid() override {}
    void setLbGridHeight(int, bool) override {}
};

class NullCntSetupView : public CntSetupView {
public:
    void setCheck1(bool) override {}
};

class NullDebugView : public DebugView {
public:
    void PrintXR(const QByteArray&) override {}
    void PrintXS(const QByteArray&) override {}
};

class NullMidiIOView : public MidiIOView {
public:
    void setStat(const QByteArray&) override {}
    void startWinMidiTimer() override {}
    void showWindow() override {}
};

// FXClassView needs eleven overrides, so it has its own class and does not use NullKnobPanel.
class NullFXClassView : public FXClassView {
public:
    void ParValue(int, const QByteArray&, bool) override {}
    void SetValue(int, int, bool) override {}
    void ParValueE(int, const QByteArray&, bool) override {}
    void SetValueE(int, int, bool) override {}
    void Repaint(int, bool) override {}
    void RepaintE(int, bool) override {}
    void reDraw(bool) override {}
    void SetVisible(int, bool, bool) override {}
    void SetVisibleE(int, bool, bool) override {}
    void SetMinMax(int, int, int) override {}
    void SetMinMaxE(int, int, int) override {}
};

// Serves any panel interface whose pure virtuals are these two calls. override makes a Panel with
// other signatures fail to build, and a Panel with further pure virtuals leaves the alias
// abstract.
template <typename Panel>
class NullKnobPanel : public Panel {
public:
    void ParValue(int, const QByteArray&, bool) override {}
    void SetValue(int, int, bool) override {}
};

using NullKnobPanelView = NullKnobPanel<KnobPanelView>;
using NullAmpClassView = NullKnobPanel<AmpClassView>;

using NullCompClassView = NullKnobPanel<CompClassView>;

using NullDlyClassView = NullKnobPanel<DlyClassView>;

using NullRevClassView = NullKnobPanel<RevClassView>;

using NullExpClassView = NullKnobPanel<ExpClassView>;

// MainClassView's calls carry other names (SetValueM, ParValueM), so it cannot share
// NullKnobPanel.
class NullMainClassView : public MainClassView {
public:
    void SetValueM(int, int, bool) override {}
    void ParValueM(int, const QByteArray&, bool) override {}
};

// Its calls are Q-suffixed and include SetMinMaxQ and ParLedQSet, so this too needs its own class.
class NullSeqClassView : public SeqClassView {
public:
    void SetValueQ(int, int, bool) override {}
    void SetMinMaxQ(int, int, int) override {}
    void ParValueQ(int, const QByteArray&, bool) override {}
    void ParLedQSet(int, bool) override {}
};

class NullPlaylistView : public PlaylistView {
public:
    void AddItem(const QByteArray&, const QByteArray&, const QByteArray&) override {}
    void showWindow() override {}
};

class NullExPedView : public ExPedView {
public:
    // Returns null; NullExpClassView, an alias of NullKnobPanel, is the panel fake to return
    // instead.
    ExpClassView* ExpC() override { return nullptr; }
    void setTmpLab(int, const QByteArray&) override {}
    void setTmpMLab(int, const QByteArray&) override {}
    void setPosition(int, int) override {}
    void showWindow() override {}
};

class NullLHideView : public LHideView {
public:
    void setParV(int, const QByteArray&) override {}
    void setPosition(int, int) override {}
    void showWindow() override {}
};

class NullSystemWView : public SystemWView {
public:
    void setTmpMLab(int, const QByteArray&) override {}
    void showWindow() override {}
};

class NullTempAmpView : public TempAmpView {
public:
    // Template views return null panels, as the main view's getters do: AmpC here, DlyC and FXC in
    // the two classes below.
    AmpClassView* AmpC() override { return nullptr; }
    void setParVVV(int, const QByteArray&) override {}
    void setBoostLab(const QByteArray&) override {}
    void setOnOffSw(int, int) override {}
};

class NullTempDlyView : public TempDlyView {
public:
    DlyClassView* DlyC() override { return nullptr; }
    void setOnOffSw(int, int) override {}
};

class NullTempFXView : public TempFXView {
public:
    FXClassView* FXC() override { return nullptr; }
    void setParVVV(int, const QByteArray&) override {}
    void setVarLab(const QByteArray&) override {}
    void setMFXLab(int, const QByteArray&) override {}
    void setParLFXVisible(int, bool) override {}
    void setOnOffSw(int, int) override {}
};

class NullM_UPView : public M_UPView {
public:
    void ShowModal() override {}
};

class NullDrumMapView : public DrumMapView {
public:
    void selectNoteRow(int) override {}
};

class NullV2V3View : public V2V3View {
public:
    // Every call takes a List first, so a fake that records rows can keep one record per list.
    void clearList(List) override {}
    void appendRow(List, const QByteArray&) override {}
    void setName(List, int, const QByteArray&) override {}
    void showWindow() override {}
};
