#pragma once

#include "panels/FXClassView.h"
#include "panels/KnobPanelView.h"
#include "panels/MainClassView.h"
#include "protocol/ViewSlot.h"

#include <QByteArray>

// What core code writes on the main window. The window implements it; every
// method does nothing by default so fakes override only what they check.
class LMainView {
public:
    virtual ~LMainView() = default;
    virtual void setStatus(const QByteArray& /*text*/) {}
    virtual void setCurPNo(const QByteArray& /*text*/) {}
    virtual void setCurPName(const QByteArray& /*text*/) {}
    virtual void setCurBNo(const QByteArray& /*text*/) {}
    virtual void setCurBName(const QByteArray& /*text*/) {}
    virtual QByteArray curBName() const { return {}; }
    virtual QByteArray curPName() const { return {}; }
    // Switches the periodic request of the preset edit buffer on or off.
    virtual void ParameterSensing(bool /*on*/) {}

    // Knob panels of the window; nullptr while a panel does not exist.
    virtual FXClassView* FXC() { return nullptr; }
    virtual AmpClassView* AmpC() { return nullptr; }
    virtual CompClassView* CompC() { return nullptr; }
    virtual DlyClassView* DlyC() { return nullptr; }
    virtual RevClassView* RevC() { return nullptr; }
    virtual MainClassView* MainC() { return nullptr; }

    // Value labels: ParVVV 0 effect type, 11 amp model; MFXLab 9 effect
    // order, 29 foot-switch function.
    virtual void setParVVV(int /*index*/, const QByteArray& /*text*/) {}
    virtual void setMFXLab(int /*index*/, const QByteArray& /*text*/) {}
    virtual void setVarLab(const QByteArray& /*text*/) {}
    virtual void setBoostLab(const QByteArray& /*text*/) {}
    // The "Speed", "Attack" and "Decay" captions (ParLFX0..2) over the effect knobs.
    virtual void setParLFXVisible(int /*index*/, bool /*shown*/) {}
    virtual bool isParLFXVisible(int /*index*/) const { return false; }
    // Block light k (0 effect .. 4 reverb) gets iLedR(led) as its backdrop.
    virtual void setOnOffSw(int /*index*/, int /*led*/) {}
    // Tempo-source LEDs SourceSw(0..2): SYSTEM, DRUMBEAT, PRESET.
    virtual void setSourceSw(int /*i*/, bool /*lit*/) {}
    // ParLedM(5), "PST SETS DRUMBEAT".
    virtual void setParLedM(int /*i*/, bool /*lit*/) {}
    // The drum machine's start/stop LED and the effect LED.
    virtual void setSeqLed(bool /*on*/) {}
    virtual void setPedLed(bool /*on*/) {}
};

using LMainSlot = ViewSlot<LMainView>;

// The main window's knob panel for tempo, volume and outputs, when both exist.
inline MainClassView* mainPanel()
{
    auto* m = LMainSlot::peek();
    return m ? m->MainC() : nullptr;
}
