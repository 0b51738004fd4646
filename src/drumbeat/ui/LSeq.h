#pragma once

#include "drumbeat/LSeqView.h"

#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QPair>

#include <memory>

class CapLabel;
class LSeqSurface;
class MenuHandlerTable;
class MenuLMain;
class QTreeWidget;
class RunnerS;
class SeqClass;

// The drum beat window "Drum Beat": four lanes of 32 steps with their LEDs,
// each lane's sample, level number and level slider, the drum-sequence knob
// panel, the list of the 200 user drum beats, its menu bar and the
// play-position bar. It exists once, created hidden on first use, and is a
// view over the shared drum-beat state: other code writes its controls
// whether it is shown or not.
class LSeq : public QMainWindow, public LSeqView {
    Q_OBJECT
public:
    // Lets LSeqSlot create the window (hidden) on first use and the main
    // window's drum-beat button and menu item show it.
    static void registerView();
    // The window, created hidden when there is none.
    static LSeq* instance();
    // Tests start each case from a new window.
    static void discard();
    ~LSeq() override;

    // The controls by name and set index (-1 for a single control); nullptr
    // for a member the window does not create.
    QWidget* control(const char* name, int index = -1) const;
    CapLabel* label(const char* name, int index = -1) const;
    QWidget* body() const;
    SeqClass* seqPanel() const { return m_seqC; }
    QTreeWidget* PrGrid() const { return m_prGrid; }
    RunnerS* runner() const { return m_runner; }
    MenuLMain* MenuSeq() const { return m_menuBar; }
    MenuHandlerTable& menuHandlers() const { return *m_menuTable; }

    // LSeqView.
    void setPrGridName(int row, const QByteArray& name) override;
    void enableEditPaste() override;
    void setParTMP(const QByteArray& text) override;
    void setSeqLed(bool on) override;
    void setRunnerSVisible(bool visible) override;
    void runBar(int step, bool redraw) override;
    void hideWindow() override;
    SeqClassView* SeqC() override;
    void showWindow() override;
    int selectedRow() const override;
    void selectRow(int row) override;
    void ParLevSlid(int p, int level) override;
    void setSampleName(int p, const QByteArray& text) override;
    void placeStepLed(int lane, int step, bool visible, int top) override;

    // Window events.
    void Event_Open();
    void Event_Activate();
    // true refuses the close (the window hides instead).
    bool Event_CancelClose(bool appQuitting);
    bool Event_KeyDown(const QString& key);

    // Step grid and lanes.
    bool CnT_MouseDown(int lane, int x, int y);
    void Seq_Button(int lane, int x, int y);
    bool ParV_MouseDown(int index, int x, int y);
    void Pop_PopSam(int index);

    // The window's own surface, window coordinates.
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

    // Pointer, transparency, send destinations, Start/Stop.
    void CheckBox1_Action(bool ticked);
    bool ParLH_MouseDown(int x, int y);
    bool ChangeTrans111_MouseDown(int x, int y);
    bool ParLQ_MouseDown(int index, int x, int y);
    bool SeqLed_MouseDown(int x, int y);
    void SeqLed_MouseUp(int x, int y);

    // The bank list and its buttons.
    void BankLab_Click(int index);
    void PrGrid_Change();
    void PrGrid_DoubleClick();
    void Pop_BankMenu();
    void PushButton1_Action();
    void BevelB_Action(int index);

    // The current press hit a thumb, and which lane parameter.
    bool SliderOn = false;
    int SliderIndex = 0;
    // The row of the latest context click in the list (-1 below the rows).
    int popProg = -1;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    LSeq();
    void Layout();
    void CreateControls();
    void createGrid();
    void createLaneRows();
    void createBankList();
    void createTopLeft();
    void createKnobPanel();
    void createStartStop();
    void WireHandlers();
    void AddMenuHandlers();
    // Enables the buttons whose windows are registered now.
    void updateOpeners();

    template <typename T> T* add(const char* name, int index, T* w);

    LSeqSurface* m_body = nullptr;
    SeqClass* m_seqC = nullptr;
    QTreeWidget* m_prGrid = nullptr;
    RunnerS* m_runner = nullptr;
    MenuLMain* m_menuBar = nullptr;
    std::unique_ptr<MenuHandlerTable> m_menuTable;
    QHash<QPair<QByteArray, int>, QWidget*> m_controls;
    // The level the current drag last gave its lane (the lane's level at the
    // press to begin with): moving within one level's rows sends it once.
    int m_dragLevel = -1;
};
