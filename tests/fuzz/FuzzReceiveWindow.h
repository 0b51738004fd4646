#pragma once

// The bank receive window as it wires its transfer to the dump handlers,
// without widgets: what the handlers reach through M_RECSlot, Start and
// Retry, and the close that ends the transfer.

#include "bank/BankReceive.h"
#include "bank/M_RECView.h"
#include "bank/TransferPanel.h"

class FuzzReceiveWindow : public M_RECView, public TransferPanel {
public:
    // Opens as the menu command does: Receive_TYPE set, then the window shown.
    explicit FuzzReceiveWindow(int receiveType);
    ~FuzzReceiveWindow() override;
    FuzzReceiveWindow(const FuzzReceiveWindow&) = delete;
    FuzzReceiveWindow& operator=(const FuzzReceiveWindow&) = delete;

    // What the dump handlers reach through M_RECSlot, and what the transfer shows.
    void setStat(const QByteArray&) override {}
    void setPBar(int) override {}
    void Fire_Req(int type, int slot, int extra) override { m_rx.Fire_Req(type, slot, extra); }
    void Fire_ReqV2(int type, int slot, int extra) override { m_rx.Fire_ReqV2(type, slot, extra); }
    bool takeDump(int type, bool gen2) override { return m_rx.takeDump(type, gen2); }
    void close() override { closeWindow(); }
    void ShowModal() override;
    void setProgress(int, int) override {}
    void setStart(const QString&, bool) override {}
    void closeWindow() override;

    // The window's one button: Retry after a stall, else Start.
    void pressStart();
    bool running() const { return m_rx.running(); }

private:
    BankReceive m_rx;
    bool m_closed = false;
};
