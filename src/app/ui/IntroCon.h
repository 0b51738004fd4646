#pragma once

#include "app/TickTimer.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

// The splash shown over the main window at start-up, and the About panel.
// The main window holds one instance, parked outside its visible area.
class IntroCon : public QWidget {
    Q_OBJECT
public:
    explicit IntroCon(QWidget* mainWindow);

    void ShowIntro(int w, int h);
    void ShowAbout(int w, int h);
    void HideMe();
    void InitSplash(int w, int h);

    void TimerStart_Action();
    void TimerClose_Action();
    void StSButOK_Action();
    void URLCAP_MouseDown();

    // Top-left corner of a picture of size pic centred on a w x h window;
    // halves are cut toward zero, so it may lie outside on every side.
    static QPoint picOrigin(int w, int h, QSize pic);
    // Top-left corner of an About control of size box wanted at want, kept
    // inside a w x h panel so that it can always be seen and clicked.
    static QPoint keepInside(QPoint want, QSize box, int w, int h);
    // The maker's web address and notice line.
    static QByteArray webAddress();
    static QByteArray notice();

    int g3 = 0;
    QPixmap Pic;
    int Picleft = 0;
    int Pictop = 0;
    bool AboutOn = false;
    int DblC = 0;

    QLabel* SplImg = nullptr;
    QLabel* SoftSupCap = nullptr;
    QLabel* URLCAP = nullptr;
    QPushButton* StSButOK = nullptr;
    std::unique_ptr<TickTimer> TimerStart;
    std::unique_ptr<TickTimer> TimerClose;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void coverWindow(int w, int h);
    // What the panel shows now; the splash's closing tick hides only the splash.
    enum class Showing { Parked, Splash, About, Hidden };
    Showing m_showing = Showing::Parked;
};
