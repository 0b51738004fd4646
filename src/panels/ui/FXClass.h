#pragma once

// The modulation-effect section's knob panel: seven knobs by preset parameter
// (ParNSH) and a second row of two small knobs, the attack/decay pair
// (ParNEH), that together stand for parameter 4 as ten times the attack digit
// plus the decay digit. The speed knob and the pair share one place; which of
// them shows, if either, the effect formatters decide. The main window and the
// effect template window each hold one; the main one mirrors showing and
// hiding into the template's while that window has been opened.
//
// Both rows are edited and painted by the shared knob mechanism; this panel
// supplies its hit test, the dispatch of a hit to the row or the pair, and
// the rule that a hidden knob shows no text.

#include "panels/FXClassView.h"
#include "panels/FXDrawTarget.h"
#include "panels/ParameterF.h"
#include "panels/ui/KnobPanel.h"

class FXClass : public KnobPanel, public FXClassView, public FXDrawTarget {
    Q_OBJECT
public:
    // inTemp: the effect template window's panel (551 wide, the main one 590).
    explicit FXClass(bool inTemp, QWidget* parent = nullptr);

    // Framework events, in panel coordinates: the mouse ones go to the first
    // row's handlers or the pair's by the kind the hit test found.
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    void Event_Open();

    void Initialize() override;
    // Element under (x, y) of the panel, or -1; sets ParameterModule::ParTy
    // to 0 (first row) or 1 (pair) when it finds one.
    int FindIndex(int x, int y) override;

    // The pair's mouse handlers; x and y are knob-relative.
    bool XE_MouseDown(int i, int x, int y);
    void XE_MouseDrag(int i, int x, int y);
    bool XE_MouseWheel(int i, int x, int y, int deltaX, int deltaY);
    void XE_ValueChanged(int i);

    // Display, first row (by parameter number) and pair (E, 0 or 1).
    void ParValue(int i, const QByteArray& text, bool refresh) override;
    void ParValueE(int i, const QByteArray& text, bool refresh) override;
    void SetValue(int i, int v, bool refresh) override;
    void Repaint(int i, bool refresh) override;
    void IncrementE(int i, int step);
    void SetValueE(int i, int v, bool refresh) override;
    void PaintKnobE(int i, bool refresh);
    void RepaintE(int i, bool refresh) override;
    void reDraw(bool erase) override;
    void InitBack() override;
    void PaintMe(bool refresh);

    // What the formatters call: on the main panel the knob's main-window
    // operations (mirrored), on the template's panel the template variants.
    void SetVisible(int i, bool shown, bool refresh) override;
    void SetVisibleE(int i, bool shown, bool refresh) override;
    void SetMinMax(int i, int min, int max) override;
    void SetMinMaxE(int i, int min, int max) override;

    void drawBitmap_WH(Pic pic, int x, int y, int w, int h, bool refresh) override;

    ParameterF* knobF(int i) const;
    ParameterF* ParNEH(int i) const;

    KnobTable PairTable;  // ParNEH: 0 attack, 1 decay
    const bool InTemp;

protected:
    void route(int i, int v) override;
    // A hidden knob neither keeps nor shows a text; the hiding flags of the
    // other preset panels do not apply here.
    bool valueTextHidden(int i, const KnobValue& k) const override;
    // What PaintMe draws: the shown one of the speed knob and the pair first.
    void paintContents() override { PaintMe(false); }

private:
    // The knob a press, drag or release addresses: first row or pair by ParTy.
    ParameterF* pressed() const;
};
