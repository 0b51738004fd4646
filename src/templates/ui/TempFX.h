#pragma once

#include "templates/TempFXView.h"
#include "templates/ui/TemplWindow.h"

#include <array>

class CapLabel;
class FXClass;
class PicCanvas;

// "Effect Templates": effect templates with a copy of the main window's
// effect section (knobs, type, variation and order labels) that edits the
// current preset. A chosen row is applied at once.
class TempFX : public TemplWindow, public TempFXView {
    Q_OBJECT
public:
    static TempFX* instance();
    static TempFX* existing();

    ~TempFX() override;

    // TempFXView.
    FXClassView* FXC() override;
    void setParVVV(int index, const QByteArray& text) override;
    void setVarLab(const QByteArray& text) override;
    void setMFXLab(int index, const QByteArray& text) override;
    void setParLFXVisible(int index, bool shown) override;
    void setOnOffSw(int index, int led) override;

    void ParVVV_MouseDown(int x, int y);
    void VarLab_MouseDown(int x, int y);
    void MFXLab_MouseDown(int x, int y);

    FXClass* fxPanel() const { return m_fx; }
    CapLabel* ParVVV0() const { return m_type; }
    CapLabel* VarLab() const { return m_var; }
    CapLabel* MFXLab9() const { return m_order; }
    CapLabel* ParLFX(int i) const { return m_lfx[size_t(i)]; }
    PicCanvas* OnOffSw0() const { return m_led; }

protected:
    void setOpenFlag() override;
    void Event_Activate() override;

private:
    explicit TempFX(QWidget* parent);

    FXClass* m_fx = nullptr;
    CapLabel* m_type = nullptr;
    CapLabel* m_var = nullptr;
    CapLabel* m_order = nullptr;
    std::array<CapLabel*, 3> m_lfx{};
    PicCanvas* m_led = nullptr;
};
