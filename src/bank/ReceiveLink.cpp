/*
 * Links the receive window to its BankReceive. It is registered in M_RECSlot so dump handlers
 * reach it, and it turns activation, the pause bar, Start and close into calls on the receive.
 */
#include "bank/ReceiveLink.h"

#include "bank/ReceivePanel.h"
#include "editor/LMainView.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"

#include <QtGlobal>

namespace {

// The receives of the unit's own banks pause between requests; the
// generation-2 one keeps its fixed period.
bool bankKind(int type)
{
    return type == 7 || (type >= 1 && type <= 4);
}

} // namespace

ReceiveLink::ReceiveLink(ReceivePanel& panel) : m_panel(panel), m_rx(panel)
{
    M_RECSlot::set(this);
}

ReceiveLink::~ReceiveLink()
{
    M_RECSlot::clear(this);
}

void ReceiveLink::setStat(const QByteArray& text)
{
    m_panel.setStat(text);
}

void ReceiveLink::setPBar(int value)
{
    m_panel.setPBar(value);
}

void ReceiveLink::close()
{
    m_panel.closeWindow();
}

void ReceiveLink::ShowModal()
{
    m_panel.ShowModal();
}

void ReceiveLink::activate()
{
    if (auto* m = LMainSlot::peek())
        m->ParameterSensing(false);
    Midi_Module::BarPosEN = false;
    if (bankKind(A____A::Receive_TYPE)) {
        // The pause is clamped before showPause, whose change comes back through setPause and sets
        // the request period.
        A____A::TimeIntRP = qBound(0, A____A::TimeIntRP, 100);
        m_panel.showPause(A____A::TimeIntRP);
    }
}

bool ReceiveLink::setPause(int value)
{
    if (!bankKind(A____A::Receive_TYPE))
        return false;
    A____A::TimeIntRP = value;
    // Example: a pause of 0 gives period 1, and a pause of 100 gives 1001.
    m_rx.setPeriod(value * 10 + 1);
    return true;
}

void ReceiveLink::pressStart()
{
    // Retry is used only for a running receive that stalled; otherwise Start begins anew.
    if (m_rx.stalled() && m_rx.running())
        m_rx.Retry();
    else
        m_rx.Start();
}

bool ReceiveLink::windowClosed()
{
    if (m_closed)
        return false;
    m_closed = true;
    M_RECSlot::clear(this);
    m_rx.Close();
    return true;
}
