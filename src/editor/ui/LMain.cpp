#include "editor/ui/LMain.h"

#include "app/ui/IntroCon.h"
#include "app/ui/PrefWin.h"

#include <QMenuBar>
#include <QStatusBar>

LMain* LMain::instance()
{
    static LMain* w = new LMain;
    return w;
}

LMain::LMain()
{
    setWindowTitle("Vexoratarq III SE");
    setFixedSize(1010, 431);
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);

    QMenu* file = menuBar()->addMenu("&File");
    QAction* pref = file->addAction("Preferences", this, [this] { _FilePreferences_Action(); });
    pref->setShortcut(QKeySequence("Ctrl+'"));
    pref->setMenuRole(QAction::PreferencesRole);
    QMenu* help = menuBar()->addMenu("Help");
    help->addAction("About", this, [this] { _AppleAbout_Action(); })->setMenuRole(QAction::AboutRole);

    IntroPanel = new IntroCon(this);
    IntroPanel->setGeometry(-63, -2, 41, 36);
    TimerIntr = TickTimer::create();
    TimerIntr->onTick = [this] { IntroPanel->ShowIntro(width(), height()); };

    LMainSlot::set(this);
}

void LMain::setStatus(const QByteArray& text)
{
    m_status->setText(QString::fromLatin1(text));
}

bool LMain::_AppleAbout_Action()
{
    IntroPanel->ShowAbout(width(), height());
    return true;
}

bool LMain::_FilePreferences_Action()
{
    PrefWin* w = PrefWin::instance();
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

void LMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The window's opening ends by arming the splash, once.
    if (!m_opened) {
        m_opened = true;
        TimerIntr->start(200, false);
    }
}

void LMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (IntroPanel && IntroPanel->isVisible())
        IntroPanel->HideMe();
}
