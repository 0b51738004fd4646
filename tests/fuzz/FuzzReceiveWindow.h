#pragma once

// The bank receive window without widgets: the program's own link to the
// transfer (the dump handlers reach it through M_RECSlot), showing nothing.

#include "bank/ReceiveLink.h"
#include "bank/ReceivePanel.h"

class FuzzReceiveWindow : public ReceivePanel {
public:
    FuzzReceiveWindow() = default;
    FuzzReceiveWindow(const FuzzReceiveWindow&) = delete;
    FuzzReceiveWindow& operator=(const FuzzReceiveWindow&) = delete;

    M_RECView* view() { return &m_link; }

    void setStat(const QByteArray&) override {}
    void setPBar(int) override {}
    void setProgress(int, int) override {}
    void setStart(const QString&, bool) override {}
    // Shown is active at once.
    void ShowModal() override { m_link.activate(); }
    void showPause(int value) override { m_link.setPause(value); }
    void closeWindow() override { m_link.windowClosed(); }

    // The window's one button; a closed window has none.
    void pressStart()
    {
        if (!m_link.closed())
            m_link.pressStart();
    }
    bool running() const { return m_link.transfer().running(); }
    bool stalled() const { return m_link.transfer().stalled(); }

private:
    ReceiveLink m_link{*this};
};
