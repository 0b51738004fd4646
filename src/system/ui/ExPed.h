/*
 * Declares the expression-pedal widget that implements ExPedView for core code. Its labels sit in
 * two maps keyed by parameter number, so TmpLab and TmpMLab return nullptr for any number the
 * window does not show, and the setters then do nothing. CMMenuTag carries the clicked label's
 * number from the mouse handlers to CPMMenu and CMMMenu.
 */
#pragma once

#include "system/ExPedView.h"
#include "system/ui/SystemLook.h"

#include <QImage>
#include <QMap>
#include <QWidget>

class CapLabel;
class ExpClass;

// "MIDI EXPRESSION PEDALS": source (system 14, 15), destination (preset 27,
// 28) and amount (preset 25, 26) of the two pedals. Floats over the main
// window; closing destroys it.
class ExPed : public QWidget, public ExPedView {
    Q_OBJECT
public:
    explicit ExPed(QWidget* parent);
    ~ExPed() override;

    // ExPedView.
    ExpClassView* ExpC() override;
    void setTmpLab(int index, const QByteArray& text) override;
    void setTmpMLab(int p, const QByteArray& text) override;
    void setPosition(int left, int top) override;
    void showWindow() override;

    CapLabel* TmpLab(int index) const { return m_tmpLab.value(index, nullptr); }
    CapLabel* TmpMLab(int p) const { return m_tmpMLab.value(p, nullptr); }
    ExpClass* expPanel() const { return m_exp; }

    int CMMenuTag = 0;

    void Event_Open();
    void Event_Activate();
    void Event_Close();
    void TmpLab_MouseDown(int index);
    void TmpMLab_MouseDown(int p);
    void CPMMenu();
    void CMMMenu(int p);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int pick(const QList<QByteArray>& items);

    QImage m_backdrop;
    QMap<int, CapLabel*> m_tmpLab;
    QMap<int, CapLabel*> m_tmpMLab;
    ExpClass* m_exp = nullptr;
    // Told by pick when a pop-up opens and closes; its activates answer decides when event()
    // refreshes the labels.
    ActivationGate m_gate;
};
