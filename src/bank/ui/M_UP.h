#pragma once

#include "bank/M_UPView.h"
#include "bank/OsUpdateRun.h"
#include "bank/TransferPanel.h"

#include <QDialog>

#include <map>

class QLabel;
class QPushButton;
class QScrollBar;

// "Vexoratarq III OS Update": shows what the loaded file holds and the
// warning for it, and on Start sends its messages with their countdowns.
// A new window for every file; it is destroyed when it closes.
class M_UP : public QDialog, public M_UPView, public TransferPanel {
    Q_OBJECT
public:
    explicit M_UP(QWidget* parent = nullptr);
    ~M_UP() override;

    // Lets M_UPSlot create the window on first use.
    static void registerView();

    void ShowModal() override;
    // Cuts A____A::SYSEXSTR and prepares the display; closes when there is
    // nothing to send. False when it closed.
    bool Event_Open();
    void StartCom_Action();
    void PushButton1_Action();
    void HScroll1_ValueChanged(int value);

    void setStat(const QByteArray& text) override;
    void setProgress(int, int) override {}
    void setStart(const QString& caption, bool enabled) override;
    void closeWindow() override;

    OsUpdateRun& run() { return m_run; }
    // The warning label now at (10, 65), or nullptr.
    QLabel* shownWarning() const;

    QLabel* Stat = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* StartCom = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* StatP = nullptr;
    std::map<OsUpdateFile::Warning, QLabel*> WarningText;

    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    OsUpdateRun m_run;
};
