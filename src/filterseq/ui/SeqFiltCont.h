#pragma once

#include "filterseq/SeqFiltContView.h"

#include <QImage>
#include <QWidget>

#include <array>

// The 32 step-level bars with their numbers. It shows what SetValue gives it
// and reports edits as signals; the window turns them into parameter changes.
class SeqFiltCont : public QWidget, public SeqFiltContView {
    Q_OBJECT
public:
    explicit SeqFiltCont(QWidget* parent = nullptr);

    void SetValue(int step, int value) override;
    void setMode(int mode) override { Mode = mode; }
    void setDrawCursor(bool on) override;

    // Level of a step changed by delta within 0..99, reported when it changed.
    void Increment(int step, int delta);
    // Composes one step's cell and number into BUFF; redraw also repaints them.
    void PaintMe(int step, bool redraw);

    // Mouse and wheel handling in control coordinates (the Qt events end here).
    void Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_MouseMove(int x, int y);
    void Event_MouseWheel(int x, int deltaY);

    std::array<int, 32> Value{};
    std::array<int, 32> mValue{};
    int Mode = 0;
    int BarIndex = 0;
    int mx = 0, my = 0;
    int XXX1 = 0, XXX2 = 0, YYY2 = 0, YYY1 = 0;
    int msX = 0, msY = 0;
    QImage BUFF;

signals:
    void ValueChanged(int step);
    void LineON(int step, int level);
    void LineDRAG(int step, int level);
    void LineOFF(int step, int level);
    void LineCancel();
    void LinePOINT(int step, int level);
    void MouseExit();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool m_pressed = false;
    int m_wheelRest = 0;
};
