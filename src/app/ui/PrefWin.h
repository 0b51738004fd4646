#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The "Preferences" window: wheel direction, knob drag mode and the library's
// load and save options. Changes take effect at once; the file is written
// when the window closes, and by every quit save while it is open. One
// instance at a time, destroyed when it closes.
class PrefWin : public QWidget {
    Q_OBJECT
public:
    // The open window, created (not shown) when there is none.
    static PrefWin* instance();
    // The open window, or nullptr.
    static PrefWin* existing();
    ~PrefWin() override;

    // The controls, indexed like the preference entry each one edits.
    QTabWidget* TabPanel1 = nullptr;
    std::array<QLabel*, 6> ST{};
    std::array<QComboBox*, 2> ECcom{};
    std::array<QCheckBox*, 4> CBox{};
    QPushButton* PushButton1 = nullptr;

    void Event_Activate();
    void ECcom_Change(int index, int item);
    void CBox_Action(int index);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    PrefWin();
    void showTab(int tab);

    static inline QPointer<PrefWin> s_window;
    bool m_written = false;
};
