/*
 * Receive window for the fuzz harness. Construction records the receive type, registers the window
 * in M_RECSlot and activates it; ShowModal stops sensing and the bars and, for types 1 to 4 and 7,
 * sets the receiver's period. pressStart and closeWindow drive the receiver until the first close.
 */
#include "FuzzReceiveWindow.h"

#include "editor/LMainView.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"

#include <QtGlobal>

FuzzReceiveWindow::FuzzReceiveWindow(int receiveType) : m_rx(*this)
{
    A____A::Receive_TYPE = receiveType;
    M_RECSlot::set(this);
    // ShowModal reads Receive_TYPE, so it must be set first.
    ShowModal();
}

FuzzReceiveWindow::~FuzzReceiveWindow()
{
    M_RECSlot::clear(this);
}

void FuzzReceiveWindow::ShowModal()
{
    // As the window's activation: sensing off, the bars still, the pause set.
    if (auto* m = LMainSlot::peek())
        m->ParameterSensing(false);
    Midi_Module::BarPosEN = false;
    const int type = A____A::Receive_TYPE;
    if (type == 7 || (type >= 1 && type <= 4)) {
        A____A::TimeIntRP = qBound(0, A____A::TimeIntRP, 100);
        // The pause is clamped first: 50 gives 501, and 250 becomes 100, giving 1001.
        m_rx.setPeriod(A____A::TimeIntRP * 10 + 1);
    }
}

void FuzzReceiveWindow::closeWindow()
{
    // The first close is the only one that clears the slot and closes the receiver.
    if (m_closed)
        return;
    m_closed = true;
    M_RECSlot::clear(this);
    m_rx.Close();
}

void FuzzReceiveWindow::pressStart()
{
    if (m_closed)
        return;
    // A stalled, running receive is retried instead of restarted.
    if (m_rx.stalled() && m_rx.running())
        m_rx.Retry();
    else
        m_rx.Start();
}
