#pragma once

#include "midi/MidiIOView.h"

#include <QWidget>

class KeyCodesMBS;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

// The window "Midi Setup": the device input, output and controller ports, the
// MIDI options, and the identity poll. It keeps no state of its own: every
// choice goes at once into Midi_Module and to the platform's back end.
class MIDI_IO : public QWidget, public MidiIOView {
    Q_OBJECT
public:
    // Lets MidiIOSlot create the window (hidden) on first use.
    static void registerView();
    // The window, created hidden when there is none.
    static MIDI_IO* instance();
    ~MIDI_IO() override;

    void setStat(const QByteArray& text) override;
    void startWinMidiTimer() override;
    void showWindow() override;

    // Refresh on activation: option boxes, port listing, lists, poll.
    void Event_Activate();
    // Fills the three lists and marks the current choices.
    void DisplayDevices();

    // Selected row of a list, -1 for none.
    static int selectedRow(const QTreeWidget* list);

    QLabel* Stat = nullptr;
    QTreeWidget* cbi = nullptr;
    QTreeWidget* Cbo = nullptr;
    QGroupBox* Frame1 = nullptr;
    QTreeWidget* cbk = nullptr;
    QCheckBox* ChKbd = nullptr;
    QCheckBox* MidiClock1 = nullptr;
    QCheckBox* SysChk = nullptr;
    QPushButton* Gtt = nullptr;
    QPushButton* Welcl = nullptr;
    QCheckBox* RealCheck = nullptr;
    QCheckBox* CheckMS = nullptr;
    QLabel* StatIn = nullptr;
    QLabel* StatOut = nullptr;
    QLabel* StatK = nullptr;
    QTimer* WinMidiTimer = nullptr;
    QTimer* TimerNote = nullptr;
    KeyCodesMBS* keymbs = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MIDI_IO();
    void buildControls();
    void connectHandlers();

    void ChKbd_Action(bool ticked);
    void cbk_Change();
    void MidiClock1_Action(bool ticked);
    void SysChk_Action(bool ticked);
    void SysChk_Open();
    void Welcl_Action();
    void Gtt_Action();
    void cbi_Change();
    void Cbo_Change();
    void Stat_Open();
    void CheckMS_Action(bool ticked);
    void WinMidiTimer_Action();
    void TimerNote_Action();
    void RealCheck_Action(bool ticked);
    void RealCheck_Open();
    void Event_Open();

    // Set while the window changes its own lists and boxes: the selection and
    // controller handlers then do nothing.
    bool m_updating = false;
};
