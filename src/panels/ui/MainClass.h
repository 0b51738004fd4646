#pragma once

// The main window's tempo, volume and Mix/SEP Outs knobs (system parameters
// 2, 3 and 7). The tempo knob edits the tempo of the active tempo source. The
// window lays its captions and the tempo-source LEDs over the panel; the panel
// draws the skin, a frame around the tempo area, the wells, the knobs and the
// value strips.

#include "panels/MainClassView.h"
#include "panels/ui/SelfPaintPanel.h"

#include <QRect>
#include <functional>

class MainClass : public SelfPaintPanel, public MainClassView {
    Q_OBJECT
public:
    // The host's "Tempo" and "PRESET" captions (Tempol 0 and 1) and the panel,
    // in the host window's coordinates: the tempo frame spans them.
    struct HostLabels {
        QRect panel;
        QRect tempo;
        QRect preset;
    };
    // The main window registers where its captions lie; until it does, their
    // usual places are used.
    static void setHostLabels(std::function<HostLabels()> host);
    static HostLabels hostLabels();

    static constexpr int PanelWidth = 325;
    static constexpr int PanelHeight = 98;

    explicit MainClass(QWidget* parent = nullptr);

    void Initialize() override;
    void InitBack() override;

    // MainClassView: what the system-value formatters call.
    void SetValueM(int par, int value, bool refresh) override;
    void ParValueM(int knob, const QByteArray& text, bool refresh) override;

    bool XM_MouseDown(int i, int x, int y) { return X_MouseDown(i, x, y); }
    void XM_MouseDrag(int i, int x, int y) { X_MouseDrag(i, x, y); }
    bool XM_MouseWheel(int i, int x, int y, int dx, int dy) { return X_MouseWheel(i, x, y, dx, dy); }
    void XM_M_Down(int i) { X_M_Down(i); }

protected:
    void route(int i, int v) override;
};
