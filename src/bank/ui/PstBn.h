#pragma once

#include "bank/PstBnView.h"
#include "bank/ui/BankWindow.h"

// "Preset Bank": the user presets. Reaching it (the preset name label, the
// keypad's + and -) creates, fills and shows it; closing destroys it.
class PstBn : public BankWindow, public PstBnView {
    Q_OBJECT
public:
    // The window, created, filled and shown below the main window's preset
    // name when there is none.
    static PstBn* instance();
    static PstBn* existing();
    // Start-up: the main window's label and the core code reach it from now on.
    static void registerView();

    ~PstBn() override;

    void setPrGridName(int row, const QByteArray& name) override;
    int selectedRow() const override;
    void selectRow(int row) override;

protected:
    void Event_Close() override;
    QByteArray slotName(int row) const override;
    void selectSlot(int row) override;
    void PrGrid_DoubleClick() override;

private:
    PstBn();
};
