#pragma once

#include "bank/ReceiveLink.h"
#include "bank/ReceivePanel.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;

// "Receive": fetches the unit's user bank (or a generation-2 bank for the
// converter) one dump at a time. A new window for every opening; it is
// destroyed when it closes.
class M_REC : public QDialog, public ReceivePanel {
    Q_OBJECT
public:
    explicit M_REC(QWidget* parent = nullptr);
    ~M_REC() override;

    // Lets M_RECSlot create the window on first use.
    static void registerView();
    M_RECView* view() { return &m_link; }

    void ShowModal() override;
    void Fire_Req(int type, int slot, int extra) { m_link.Fire_Req(type, slot, extra); }
    void Fire_ReqV2(int type, int slot, int extra) { m_link.Fire_ReqV2(type, slot, extra); }

    void setStat(const QByteArray& text) override;
    void setProgress(int value, int maximum) override;
    void setStart(const QString& caption, bool enabled) override;
    void closeWindow() override;
    void setPBar(int value) override;
    void showPause(int value) override;

    void Event_Activate();
    void StartCom_Action();
    void PushButton1_Action();
    void HScroll1_ValueChanged(int value);
    void HScroll1_Change(int value);

    BankReceive& transfer() { return m_link.transfer(); }

    QProgressBar* PBar = nullptr;
    QLabel* Stat = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* StartCom = nullptr;

    void reject() override { close(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the dump handlers reach through M_RECSlot, and the window's rules.
    ReceiveLink m_link{*this};
};
