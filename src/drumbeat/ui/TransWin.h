#pragma once

#include <QWidget>

class QLabel;
class QSlider;

// The window transparency control: a small pop-up with a slider from 10 to
// 100 per cent that sets another window's opacity while it is dragged. It
// remembers the percentage of each window slot (A____A::TransPar) for the run
// and hides when it loses the mouse to anything else.
class TransWin : public QWidget {
    Q_OBJECT
public:
    static TransWin* instance();
    static void discard();

    // Shows the control for target and slot index, its top-left at `at`
    // (global coordinates).
    void ShowMe(QWidget* target, int index, const QPoint& at);
    void Slider1_ValueChanged(int v);

    QSlider* Slider1 = nullptr;
    QLabel* StaticT = nullptr;
    int PIndex = 0;
    QWidget* FFF = nullptr;

private:
    TransWin();
    void Event_Open();
};
