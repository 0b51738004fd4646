/*
 * Builds the splash and the About panel as one child of the main window. InitSplash paints the
 * artwork, version and notice into Pic. ShowIntro starts a repeating tick that, after SplashTicks
 * ticks, shows the main window and starts a single closing tick. ShowAbout adds the caption, the
 * address and the OK button, placed relative to the picture. m_showing records which of the two is
 * up, so the closing tick hides only the splash, and HideMe parks the panel off screen.
 */
#include "app/ui/IntroCon.h"

#include "app/App.h"
#include "app/ShellPrompts.h"
#include "app/ui/Pictures.h"
#include "app/ui/UiFont.h"
#include "drumbeat/LSeqView.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int SplashTicks = 6;
constexpr int StartPeriodMs = 400;
constexpr int ClosePeriodMs = 150;
// Drawn in place of the artwork when its files are missing.
constexpr QSize FallbackSize(760, 420);
} // namespace

// The controls get fixed geometry here, and ShowAbout later moves them relative to the picture.
// The timer callbacks capture this, and the panel owns both timers, so they go with it.
IntroCon::IntroCon(QWidget* mainWindow) : QWidget(mainWindow)
{
    resize(300, 300);

    SplImg = new QLabel(this);
    SplImg->setGeometry(115, 110, 100, 100);

    SoftSupCap = new QLabel("For software support and updates visit:", this);
    SoftSupCap->setGeometry(355, 14, 299, 21);
    SoftSupCap->setAlignment(Qt::AlignCenter);
    SoftSupCap->setFont(UiFont::named("Arial", 12));
    SoftSupCap->setStyleSheet("color: white; background: transparent;");
    SoftSupCap->hide();

    URLCAP = new QLabel(this);
    URLCAP->setGeometry(355, 35, 299, 21);
    URLCAP->setAlignment(Qt::AlignCenter);
    URLCAP->setFont(UiFont::named("Arial", 14, true));
    URLCAP->setStyleSheet("color: rgb(140, 198, 255); background: transparent;");
    URLCAP->setCursor(Qt::PointingHandCursor);
    URLCAP->installEventFilter(this);
    URLCAP->hide();

    StSButOK = new QPushButton("OK", this);
    StSButOK->setObjectName("StSButOK");
    StSButOK->setGeometry(428, 296, 80, 22);
    StSButOK->setFont(UiFont::system(12));
    connect(StSButOK, &QPushButton::clicked, this, &IntroCon::StSButOK_Action);

    TimerStart = TickTimer::create();
    TimerStart->onTick = [this] { TimerStart_Action(); };
    TimerClose = TickTimer::create();
    TimerClose->onTick = [this] { TimerClose_Action(); };
}

QPoint IntroCon::picOrigin(int w, int h, QSize pic)
{
    // Integer division cuts toward zero, also for a picture larger than the window.
    return {(w - pic.width()) / 2, (h - pic.height()) / 2};
}

QPoint IntroCon::keepInside(QPoint want, QSize box, int w, int h)
{
    constexpr int Margin = 10;
    QPoint p = want;
    // Example: with w 800 and a box 80 wide, x is at most 710. A box wider than the panel makes
    // the upper bound negative, and max pins x to 0.
    p.setX(std::max(0, std::min(p.x(), w - box.width() - Margin)));
    p.setY(std::max(0, std::min(p.y(), h - box.height() - Margin)));
    return p;
}

QByteArray IntroCon::webAddress()
{
    return "www.glimmerock.example";
}

QByteArray IntroCon::notice()
{
    return "Copyright 2020 Glimmerock. All rights reserved.";
}

void IntroCon::InitSplash(int w, int h)
{
    const QImage art = Pictures::masked(QStringLiteral("vexora.bmp"), QStringLiteral("vexorabw.bmp"));
    // Without the artwork, a plain dark pixmap of FallbackSize is drawn instead, so the positions
    // and text below still have a picture to use.
    if (art.isNull()) {
        Pic = QPixmap(FallbackSize);
        Pic.fill(QColor(0x1c, 0x1f, 0x24));
    } else {
        Pic = QPixmap::fromImage(art);
    }
    const QPoint o = picOrigin(w, h, Pic.size());
    Picleft = o.x();
    Pictop = o.y();
    URLCAP->setText(QString::fromLatin1(webAddress()));

    QPainter g(&Pic);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setFont(UiFont::named("Arial", 10, true));
    g.setPen(QColor(224, 224, 224));
    g.drawText(30, 246, QStringLiteral("Version. ") + QString::fromLatin1(App::Version));
    const QString line = QString::fromLatin1(notice());
    const int tw = int(QFontMetricsF(g.font()).horizontalAdvance(line));
    g.drawText((Pic.width() - tw) / 2, 304, line);
    // The painter must end before the pixmap is handed to the label.
    g.end();

    SplImg->resize(Pic.size());
    SplImg->setPixmap(Pic);
}

void IntroCon::coverWindow(int w, int h)
{
    setGeometry(0, 0, w, h);
}

void IntroCon::ShowIntro(int w, int h)
{
    InitSplash(w, h);
    coverWindow(w, h);
    SoftSupCap->hide();
    URLCAP->hide();
    StSButOK->hide();
    // Repeats every 400 ms, so the sixth tick ends the splash about 2.4 s in.
    TimerStart->start(StartPeriodMs, true);
    m_showing = Showing::Splash;
    raise();
    show();
    SplImg->move(Picleft, Pictop);
}

void IntroCon::TimerStart_Action()
{
    ++g3;
    // g3 keeps counting past SplashTicks, so only the tick that equals it acts.
    if (g3 != SplashTicks)
        return;
    if (LSeqView* v = LSeqSlot::get())
        v->hideWindow();
    TimerStart->stop();
    // The splash stays 150 ms longer over the main window, which is now shown, before the single
    // closing tick hides it.
    TimerClose->start(ClosePeriodMs, false);
    if (QWidget* main = parentWidget()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

void IntroCon::TimerClose_Action()
{
    // An About panel opened during the splash stays until the user closes it.
    if (m_showing != Showing::Splash)
        return;
    hide();
    m_showing = Showing::Hidden;
}

void IntroCon::ShowAbout(int w, int h)
{
    InitSplash(w, h);
    coverWindow(w, h);
    SoftSupCap->move(keepInside({Picleft + 380, Pictop + 82}, SoftSupCap->size(), w, h));
    URLCAP->move(keepInside({Picleft + 380, Pictop + 103}, URLCAP->size(), w, h));
    StSButOK->move(keepInside({Picleft + 660, Pictop + 520}, StSButOK->size(), w, h));
    m_showing = Showing::About;
    raise();
    show();
    SoftSupCap->show();
    URLCAP->show();
    StSButOK->show();
    SoftSupCap->raise();
    URLCAP->raise();
    StSButOK->raise();
    DblC = 0;
    AboutOn = true;
    SplImg->move(Picleft, Pictop);
}

void IntroCon::HideMe()
{
    hide();
    // Moved off screen and shrunk, so the hidden panel covers nothing of the main window.
    setGeometry(-100, -1000, 10, 10);
    DblC = 0;
    m_showing = Showing::Hidden;
}

void IntroCon::StSButOK_Action()
{
    HideMe();
}

void IntroCon::URLCAP_MouseDown()
{
    Shell::OpenURL(URLCAP->text().toLatin1());
}

void IntroCon::mousePressEvent(QMouseEvent* e)
{
    // Counts presses since the last ShowAbout or HideMe. With AboutOn set, the second press closes
    // the panel.
    ++DblC;
    if (AboutOn && DblC > 1)
        HideMe();
    e->accept();
}

bool IntroCon::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == URLCAP && e->type() == QEvent::MouseButtonPress) {
        URLCAP_MouseDown();
        // The press is consumed, so a click on the address opens it without counting toward the
        // panel's close.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
