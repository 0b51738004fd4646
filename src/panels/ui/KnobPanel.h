#pragma once

// The knob mechanism every knob panel shares: value objects by parameter
// number, frames picked from the knob pictures, an off-screen buffer that the
// paint event copies whole, value texts on skin strips, the hit test, circular
// or linear dragging by the preference, and wheel steps. A panel supplies its
// knob table, the range its hit test scans, its background and its route.

#include "panels/KnobTable.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <vector>

class KnobPanel : public QWidget {
    Q_OBJECT
public:
    explicit KnobPanel(QWidget* parent = nullptr);

    // Framework events, in panel coordinates (the Qt handlers forward here).
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_Open();
    void Event_Paint(QPainter& g);
    void Event_MouseMove(int x, int y);

    // The panel's operations; x and y of the X_ ones are knob-relative.
    virtual void Initialize() = 0;
    virtual bool X_MouseDown(int i, int x, int y);
    virtual void X_MouseDrag(int i, int x, int y);
    virtual void X_MouseUp(int i, int x, int y);
    virtual bool X_MouseWheel(int i, int x, int y, int deltaX, int deltaY);
    virtual void X_M_Down(int i);
    virtual void ParValue(int i, const QByteArray& text, bool refresh);
    virtual void PaintKnob(int i, bool refresh);
    virtual void Increment(int i, int step);
    virtual void SetValue(int i, int v, bool refresh);
    virtual void Repaint(int i, bool refresh);
    virtual void InitBack() = 0;
    virtual void init_BUFF();
    virtual void drawBitmap(const QImage& pic, int x, int y, bool refresh);
    virtual void reDrawRect(int x, int y, int w, int h, bool erase);

    // The knob under (x, y) of the panel, or -1.
    int FindIndex(int x, int y);

    KnobTable ParNSH;
    int DragPar = 0;
    int BackValue = 0;
    int sValue = 0;
    int nValue = 0;
    int msX = 0;
    int msY = 0;
    int gHeight = 0;
    int gWidth = 0;
    QImage BUFF;

protected:
    // Sends knob i's new value through the panel's routing operation.
    virtual void route(int i, int v) = 0;
    // Runs after SetValue painted a changed value (the amp panel's event).
    virtual void valueShown(int /*i*/) {}

    // Creates a rotary knob of the table. Returns it for panel-specific fields.
    template <typename T>
    T& makeKnob(int i, int left, int top, int max, int kn)
    {
        T& k = ParNSH.create<T>(i);
        k.Left = left;
        k.Top = top;
        k.Width = 60;
        k.Height = 51;
        k.Min = 0;
        k.Max = max;
        k.CntType = KnobValue::RotaryKnob;
        k.kn = kn;
        return k;
    }

    // Knob numbers the hit test scans, the kind it records, and the order in
    // which a paint draws knobs and texts.
    int m_scanFirst = 0;
    int m_scanLast = -1;
    int m_kind = 0;
    std::vector<int> m_paintOrder;
    // The text font of the buffer's graphics; a background may set it.
    QFont m_bghFont;

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    KnobValue* knob(int i) const { return ParNSH.at(i); }
    bool m_claimed = false;
    int m_wheelRest = 0;
};
