#pragma once

#include "system/SystemWView.h"
#include "system/ui/SystemLook.h"

#include <QImage>
#include <QMap>
#include <QWidget>

class CapLabel;

// "SYSTEM SETTINGS": twenty of the unit's system parameters, each a value
// label with a pick list and wheel steps. Every activation shows the stored
// values and asks the unit for its settings. Closing destroys the window.
class SystemW : public QWidget, public SystemWView {
    Q_OBJECT
public:
    explicit SystemW(QWidget* parent);
    ~SystemW() override;

    // SystemWView.
    void setTmpMLab(int p, const QByteArray& text) override;
    void showWindow() override;

    CapLabel* TmpMLab(int p) const { return m_values.value(p, nullptr); }
    CapLabel* ParL(int i) const { return m_captions.value(i, nullptr); }
    const QImage& backdrop() const { return m_backdrop; }

    int CMMenutag = 0;

    void Event_Open();
    void Event_Activate();
    void Event_Close();
    void TmpMLab_MouseDown(int p);
    void TmpMLab_MouseWheel(int p, int deltaX, int deltaY);
    void Pop_Menu(int p);
    void Increment(int p, int v);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_backdrop;
    QMap<int, CapLabel*> m_values;
    QMap<int, CapLabel*> m_captions;
    ActivationGate m_gate;
};
