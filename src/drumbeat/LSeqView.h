#pragma once

#include "panels/SeqClassView.h"
#include "protocol/ViewSlot.h"

#include <QByteArray>

// The drum beat window as core code writes it. The window exists hidden from
// start-up, so reaching it through get() creates it when needed.
class LSeqView {
public:
    // The capture of Edit > Copy, which lapses without its dump.
    static constexpr const char* CopyCaptureKey = "COPY_SEQ_ON";

    virtual ~LSeqView() = default;
    // Column 1 (the name) of one row of the bank list PrGrid.
    virtual void setPrGridName(int row, const QByteArray& name) = 0;
    virtual void enableEditPaste() = 0;
    // The label under the tempo knob ("System Tempo", ...).
    virtual void setParTMP(const QByteArray& text) = 0;
    // The drum machine's start/stop LED and the play-position strip.
    virtual void setSeqLed(bool on) = 0;
    virtual void setRunnerSVisible(bool visible) = 0;
    // Clears the strip and draws the play marker at step 0..31.
    virtual void runBar(int step, bool redraw) = 0;
    // The end of the splash puts the drum beat window out of sight.
    virtual void hideWindow() = 0;
    // The drum-sequence knob panel; nullptr while it does not exist.
    virtual SeqClassView* SeqC() = 0;
    // Lane parameter p (4..7): its level thumb and level number.
    virtual void ParLevSlid(int p, int level) = 0;
    // Lane parameter p (4..7): the sample name under the lane's name.
    virtual void setSampleName(int p, const QByteArray& text) = 0;
    // The LED of one lane (0..3) at one step (0..31): shown or hidden, and its
    // Top in window coordinates.
    virtual void placeStepLed(int lane, int step, bool visible, int top) = 0;
    // Menu and key commands: the window and its bank list's selection.
    virtual void showWindow() = 0;
    virtual int selectedRow() const = 0;
    virtual void selectRow(int row) = 0;
};

using LSeqSlot = ViewSlot<LSeqView>;
