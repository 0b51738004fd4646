#pragma once

#include "app/TickTimer.h"
#include "editor/LMainView.h"

#include <QLabel>
#include <QMainWindow>
#include <memory>

class IntroCon;

// The main editor window.
class LMain : public QMainWindow, public LMainView {
    Q_OBJECT
public:
    static LMain* instance();

    void setStatus(const QByteArray& text) override;

    // The splash and About panel, and the timer that lays the splash over the
    // window shortly after it opens.
    IntroCon* IntroPanel = nullptr;
    std::unique_ptr<TickTimer> TimerIntr;

    bool _AppleAbout_Action();
    bool _FilePreferences_Action();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    LMain();
    QLabel* m_status = nullptr;
    bool m_opened = false;
};
