#pragma once

// Where the value formatters write. The main window is always written; the
// template, hidden-parameter and pedal windows only while their open flags
// are set (never created from here); the filter-sequencer window is created
// hidden when it does not exist yet.

#include "editor/LMainView.h"
#include "filterseq/SeqFltView.h"
#include "panels/FXClassView.h"
#include "panels/KnobPanelView.h"
#include "panels/MainClassView.h"
#include "system/ExPedView.h"
#include "system/LHideView.h"
#include "templates/TempAmpView.h"
#include "templates/TempDlyView.h"
#include "templates/TempFXView.h"

#include <QByteArray>

namespace Tarq_Functions_3::Hosts {

LMainView* lMain();
TempFXView* tempFX();
TempAmpView* tempAmp();
TempDlyView* tempDly();
LHideView* lHide();
ExPedView* exPed();
SeqFltView* seqFlt();

// Panels; nullptr when the window is closed or has no such panel.
FXClassView* mainFXC();
FXClassView* tempFXC();
AmpClassView* mainAmpC();
AmpClassView* tempAmpC();
CompClassView* mainCompC();
DlyClassView* mainDlyC();
DlyClassView* tempDlyC();
RevClassView* mainRevC();
MainClassView* mainMainC();

// Value text, then position, on one knob of a panel (skipped without a panel).
void showKnob(KnobPanelView* panel, int knob, const QByteArray& text, int value);

// The current value of preset parameter n.
int par(int n);

} // namespace Tarq_Functions_3::Hosts
