#pragma once

#include "templates/TempDlyView.h"
#include "templates/ui/TemplWindow.h"

class DlyClass;
class PicCanvas;

// "Delay Templates": delay templates with a copy of the main window's delay
// knobs that edits the current preset.
class TempDly : public TemplWindow, public TempDlyView {
    Q_OBJECT
public:
    static TempDly* instance();
    static TempDly* existing();

    ~TempDly() override;

    // TempDlyView.
    DlyClassView* DlyC() override;
    void setOnOffSw(int index, int led) override;

    DlyClass* dlyPanel() const { return m_dly; }
    PicCanvas* OnOffSw3() const { return m_led; }

protected:
    void setOpenFlag() override;
    void Event_Activate() override;

private:
    explicit TempDly(QWidget* parent);

    DlyClass* m_dly = nullptr;
    PicCanvas* m_led = nullptr;
};
