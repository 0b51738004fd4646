#pragma once

// The drum beat window's knobs: volume 0, effect-send amount 1, treble or
// distortion 2, time base 3 and tempo 8 (drum-beat parameter numbers), with
// three LEDs beside the send knob that show where the send goes. The window
// lays its captions over the panel and hands clicks on its "Delay", "Filter"
// and "Reverb" captions to ParQLed_Click.

#include "panels/SeqClassView.h"
#include "panels/ui/SelfPaintPanel.h"

class SeqClass : public SelfPaintPanel, public SeqClassView {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 423;
    static constexpr int PanelHeight = 86;

    explicit SeqClass(QWidget* parent = nullptr);

    void Initialize() override;
    void InitBack() override;

    // SeqClassView: what the drum-beat formatters call.
    void SetValueQ(int knob, int value, bool refresh) override;
    void SetMinMaxQ(int knob, int min, int max) override;
    void ParValueQ(int knob, const QByteArray& text, bool refresh) override;
    void ParLedQSet(int bank, bool refresh) override;

    // Moves the send to destination bank 0 delay, 1 filter or 2 reverb.
    void ParQLed_Click(int bank);

    bool XQ_MouseDown(int i, int x, int y) { return X_MouseDown(i, x, y); }
    void XQ_MouseDrag(int i, int x, int y) { X_MouseDrag(i, x, y); }
    bool XQ_MouseWheel(int i, int x, int y, int dx, int dy) { return X_MouseWheel(i, x, y, dx, dy); }
    void XQ_M_Down(int i) { X_M_Down(i); }

    // The LED bank last set; delay until a drum beat is shown.
    int ParLedQVal = 0;

protected:
    void route(int i, int v) override;
    // Knobs, their texts, then the LEDs, all from the stored state.
    void paintContents() override;
};
