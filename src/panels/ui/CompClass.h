#pragma once

// The compressor section: "Compress" and "Volume", each the low field of a
// parameter whose high field belongs to the amp (18 boost, 16 post-treble).

#include "panels/KnobPanelView.h"
#include "panels/ui/KnobPanel.h"

class CompClass : public KnobPanel, public CompClassView {
    Q_OBJECT
public:
    explicit CompClass(QWidget* parent = nullptr);

    void Initialize() override;
    void InitBack() override;
    void ParValue(int i, const QByteArray& text, bool refresh) override;
    void SetValue(int i, int v, bool refresh) override;

protected:
    void route(int i, int v) override;
};
