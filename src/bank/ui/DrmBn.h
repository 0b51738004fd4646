#pragma once

#include "bank/DrmBnView.h"
#include "bank/ui/BankWindow.h"

// "Drum Beat Bank": the user drum beats, the preset bank's twin.
class DrmBn : public BankWindow, public DrmBnView {
    Q_OBJECT
public:
    static DrmBn* instance();
    static DrmBn* existing();
    static void registerView();

    ~DrmBn() override;

    void setPrGridName(int row, const QByteArray& name) override;

protected:
    void Event_Close() override;
    QByteArray slotName(int row) const override;
    void selectSlot(int row) override;
    void PrGrid_DoubleClick() override;
    // "Paste + Write" rebuilds the whole list.
    void afterCommand(char letter) override;

private:
    DrmBn();
};
