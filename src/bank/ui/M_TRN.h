#pragma once

#include "app/ui/ElidingLabel.h"
#include "bank/BankTransmit.h"
#include "bank/M_TRNView.h"
#include "bank/TransferPanel.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;

// "Transmit": writes the user bank into the unit, one store per write
// acknowledge, or sends a loaded OS file in update mode. A new window for
// every opening; it is destroyed when it closes.
class M_TRN : public QDialog, public M_TRNView, public TransferPanel {
    Q_OBJECT
public:
    explicit M_TRN(QWidget* parent = nullptr);
    ~M_TRN() override;

    // Lets M_TRNSlot create the window on first use.
    static void registerView();

    void TransmitVxt() override;
    void TransmitVxtV3();
    void setV3A(bool on) override { m_tx.V3A = on; }
    void ShowModal() override;

    void setStat(const QByteArray& text) override;
    void setProgress(int value, int maximum) override;
    void setStart(const QString& caption, bool enabled) override;
    void closeWindow() override;

    void Event_Activate();
    void StartCom_Action();
    void PushButton1_Action();
    void HScroll1_ValueChanged(int value);

    BankTransmit& transfer() { return m_tx; }

    QProgressBar* PBar = nullptr;
    ElidingLabel* Stat = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* StartCom = nullptr;

    // Escape closes for good, as Cancel does.
    void reject() override { close(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    BankTransmit m_tx;
    bool m_closed = false;
};
