#pragma once

// The expression-pedal window's two amount knobs, pedal 1 (preset parameter
// 25) over pedal 2 (26), 0..199 each. The window's own labels show the
// amounts as text; the panel draws the backdrop and the knobs only.

#include "panels/KnobPanelView.h"
#include "panels/ui/SelfPaintPanel.h"

class ExpClass : public SelfPaintPanel, public ExpClassView {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 61;
    static constexpr int PanelHeight = 122;

    explicit ExpClass(QWidget* parent = nullptr);

    // The host's backdrop under the panel, drawn in place of a skin of the
    // panel's own (whose bottom band would cut the host's band at 70).
    void setUnderlay(const QImage& under);

    void Initialize() override;
    void InitBack() override;
    // ExpClassView: the pedal formatters and the window's activation set the
    // knobs here; there is no value text to write.
    void SetValue(int i, int v, bool refresh) override;
    void ParValue(int i, const QByteArray& text, bool refresh) override;

    // Always false here: the pedal window is no template window.
    const bool InTemp = false;

private:
    QImage m_underlay;

signals:
    void ValueChanged(int index);

protected:
    void route(int i, int v) override;
    void valueShown(int i) override;
};
