#pragma once

#include "panels/FXClassView.h"
#include "panels/KnobPanelView.h"
#include "panels/MainClassView.h"
#include "protocol/ViewSlot.h"

#include <QByteArray>

// What core code writes on the main window. The window implements it; every
// method is pure, so a window that forgets one does not compile.
class LMainView {
public:
    virtual ~LMainView() = default;
    virtual void setStatus(const QByteArray& text) = 0;
    virtual void setCurPNo(const QByteArray& text) = 0;
    virtual void setCurPName(const QByteArray& text) = 0;
    virtual void setCurBNo(const QByteArray& text) = 0;
    virtual void setCurBName(const QByteArray& text) = 0;
    virtual QByteArray curBName() const = 0;
    virtual QByteArray curPName() const = 0;
    // Switches the periodic request of the preset edit buffer on or off.
    virtual void ParameterSensing(bool on) = 0;

    // Knob panels of the window; nullptr while a panel does not exist.
    virtual FXClassView* FXC() = 0;
    virtual AmpClassView* AmpC() = 0;
    virtual CompClassView* CompC() = 0;
    virtual DlyClassView* DlyC() = 0;
    virtual RevClassView* RevC() = 0;
    virtual MainClassView* MainC() = 0;

    // Value labels: ParVVV 0 effect type, 11 amp model; MFXLab 9 effect
    // order, 29 foot-switch function.
    virtual void setParVVV(int index, const QByteArray& text) = 0;
    virtual void setMFXLab(int index, const QByteArray& text) = 0;
    virtual void setVarLab(const QByteArray& text) = 0;
    virtual void setBoostLab(const QByteArray& text) = 0;
    // The "Speed", "Attack" and "Decay" captions (ParLFX0..2) over the effect knobs.
    virtual void setParLFXVisible(int index, bool shown) = 0;
    virtual bool isParLFXVisible(int index) const = 0;
    // Block light k (0 effect .. 4 reverb) gets iLedR(led) as its backdrop.
    virtual void setOnOffSw(int index, int led) = 0;
    // Tempo-source LEDs SourceSw(0..2): SYSTEM, DRUMBEAT, PRESET.
    virtual void setSourceSw(int i, bool lit) = 0;
    // ParLedM(5), "PST SETS DRUMBEAT".
    virtual void setParLedM(int i, bool lit) = 0;
    // The drum machine's start/stop LED and the effect LED.
    virtual void setSeqLed(bool on) = 0;
    virtual void setPedLed(bool on) = 0;
};

using LMainSlot = ViewSlot<LMainView>;

// The main window's knob panel for tempo, volume and outputs, when both exist.
inline MainClassView* mainPanel()
{
    auto* m = LMainSlot::peek();
    return m ? m->MainC() : nullptr;
}
