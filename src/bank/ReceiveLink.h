#pragma once

// The receive window's rules without its widgets: what the dump handlers
// reach through M_RECSlot, and what the window's activation, pause bar,
// Start button and close do to the bank receive. The window runs them, and so
// does anything that drives a receive without widgets.

#include "bank/BankReceive.h"
#include "bank/M_RECView.h"

class ReceivePanel;

class ReceiveLink : public M_RECView {
public:
    // Registered in M_RECSlot until the window closes.
    explicit ReceiveLink(ReceivePanel& panel);
    ~ReceiveLink() override;
    ReceiveLink(const ReceiveLink&) = delete;
    ReceiveLink& operator=(const ReceiveLink&) = delete;

    void setStat(const QByteArray& text) override;
    void setPBar(int value) override;
    void Fire_Req(int type, int slot, int extra) override { m_rx.Fire_Req(type, slot, extra); }
    void Fire_ReqV2(int type, int slot, int extra) override { m_rx.Fire_ReqV2(type, slot, extra); }
    bool takeDump(int type, bool gen2) override { return m_rx.takeDump(type, gen2); }
    void close() override;
    void ShowModal() override;

    // The window became active: parameter sensing off, the bars still, and
    // for a bank receive the stored pause (held within 0..100) on the bar.
    void activate();
    // The pause bar moved: for a bank receive the stored pause and the
    // request period follow it. False for another kind, whose bar means nothing.
    bool setPause(int value);
    // Start, which asks again for the slot that got no answer after a stall.
    void pressStart();
    // The window closes: the first time ends the receive and leaves
    // M_RECSlot, and answers true.
    bool windowClosed();
    bool closed() const { return m_closed; }

    BankReceive& transfer() { return m_rx; }
    const BankReceive& transfer() const { return m_rx; }

private:
    ReceivePanel& m_panel;
    BankReceive m_rx;
    bool m_closed = false;
};
