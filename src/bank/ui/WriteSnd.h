#pragma once

#include "app/ui/ElidingLabel.h"
#include "bank/WriteSndView.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Write": picks the user-bank slot and the name for the preset or drum beat
// waiting in WriteStr (or, with V3A, the converter's item). Not modal; made on
// first use with the WRTYPE of that moment, destroyed when it closes. The
// close box is a Cancel.
class WriteSnd : public QDialog, public WriteSndView {
    Q_OBJECT
public:
    static WriteSnd* instance();
    static WriteSnd* existing();
    static void registerView();

    ~WriteSnd() override;

    void setRenTxT(const QByteArray& name) override;
    void setV3A(bool on) override;
    int kind() const override;
    void show() override;
    void close() override;

    void List1_Change();
    void oks_Action();
    void scl_Action();

    bool V3A = false;

    QLabel* Label1 = nullptr;
    ElidingLabel* CurPNo = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* RenTxT = nullptr;
    QPushButton* scl = nullptr;
    QPushButton* oks = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    WriteSnd();
    // Fills the list for the pending kind and selects the current slot.
    void Event_Open();
    void ending();

    int m_kind = 0;
    bool m_typed = false;
};
