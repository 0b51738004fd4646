#pragma once

// The amp section as a row of knobs: drive, bass, middle, treble and volume on
// big knobs, the post-treble (high field of parameter 16) on a small one.
// One instance lives in the main window, one in the amp template window.

#include "panels/KnobPanelView.h"
#include "panels/ui/KnobPanel.h"

#include <QRect>
#include <functional>

class AmpClass : public KnobPanel, public AmpClassView {
    Q_OBJECT
public:
    // The host's labels that lie over the panel, and the panel itself, in the
    // host window's coordinates; the background frames the two labels.
    struct HostLabels {
        QRect panel;
        QRect model;  // ParVVV(11), the amp model
        QRect boost;  // BoostLab
    };
    // The main window (inTemp false) and the amp template window register
    // where their labels lie. Until they do, the labels' usual places are used.
    static void setHostLabels(bool inTemp, std::function<HostLabels()> host);
    static HostLabels hostLabels(bool inTemp);

    explicit AmpClass(QWidget* parent = nullptr, bool inTemp = false);

    void Initialize() override;
    void InitBack() override;
    void ParValue(int i, const QByteArray& text, bool refresh) override;
    void SetValue(int i, int v, bool refresh) override;

    const bool InTemp;

signals:
    void ValueChanged(int index);

protected:
    void route(int i, int v) override;
    void valueShown(int i) override;
};
