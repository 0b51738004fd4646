#pragma once

#include "templates/TempAmpView.h"
#include "templates/ui/TemplWindow.h"

class AmpClass;
class CapLabel;
class PicCanvas;

// "Amp Templates": amp templates with a copy of the main window's amp
// section (knobs, amp-model label, boost label) that edits the current preset.
class TempAmp : public TemplWindow, public TempAmpView {
    Q_OBJECT
public:
    static TempAmp* instance();
    static TempAmp* existing();

    ~TempAmp() override;

    // TempAmpView.
    AmpClassView* AmpC() override;
    void setParVVV(int index, const QByteArray& text) override;
    void setBoostLab(const QByteArray& text) override;
    void setOnOffSw(int index, int led) override;

    void ParVVV_MouseDown(int x, int y);
    void BoostLab_MouseDown(int x, int y);

    AmpClass* ampPanel() const { return m_amp; }
    CapLabel* ParVVV11() const { return m_model; }
    CapLabel* BoostLab() const { return m_boost; }
    PicCanvas* OnOffSw1() const { return m_led; }

protected:
    void setOpenFlag() override;
    void Event_Activate() override;

private:
    explicit TempAmp(QWidget* parent);

    AmpClass* m_amp = nullptr;
    CapLabel* m_model = nullptr;
    CapLabel* m_boost = nullptr;
    PicCanvas* m_led = nullptr;
};
