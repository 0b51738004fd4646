#pragma once

#include "system/LHideView.h"
#include "system/ui/SystemLook.h"

#include <QImage>
#include <QMap>
#include <QWidget>

#include <memory>

class CapLabel;
class MenuHandlerTable;

// "More Mod FX Parameters": modulation source and LFO wave (preset parameter
// 8) and filter type (high field of 3), each by pick list. Floats over the
// main window; Escape hides it, closing destroys it.
class LHide : public QWidget, public LHideView {
    Q_OBJECT
public:
    explicit LHide(QWidget* parent);
    ~LHide() override;

    // LHideView.
    void setParV(int index, const QByteArray& text) override;
    void setPosition(int left, int top) override;
    void showWindow() override;

    CapLabel* ParV(int index) const { return m_values.value(index, nullptr); }
    CapLabel* ParL(int index) const { return m_captions.value(index, nullptr); }

    int Tag = 0;

    void Event_Open();
    void Event_Activate();
    bool ParV_MouseDown(int index, int x, int y);
    void Pop_Menu(int kind);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_backdrop;
    QMap<int, CapLabel*> m_values;
    QMap<int, CapLabel*> m_captions;
    ActivationGate m_gate;
#ifdef Q_OS_MACOS
    std::unique_ptr<MenuHandlerTable> m_menuTable;
#endif
};
