#pragma once

#include "filterseq/SeqFltView.h"

#include <QMainWindow>

#include <array>

class HandleBar;
class MenuHandlerTable;
class PicCanvas;
class QCheckBox;
class QLabel;
class QPushButton;
class Runner;
class RubberLine;
class SeqFiltCont;
class SeqFltBody;

// "Filter Sequencer": the 32 steps of the current preset as two bars, with
// their envelope LEDs, the play-position strip, the rotation and offset bars
// and the line tool. Esc and the close box end the instance; "Close" hides it.
class SeqFlt : public QMainWindow, public SeqFltView {
    Q_OBJECT
public:
    // Lets the view slot create the window (hidden) on first reference, and
    // the main window's button and menu item show it.
    static void registerView();
    // The instance, created hidden when there is none.
    static SeqFlt* instance();
    static SeqFlt* existing();

    ~SeqFlt() override;

    // What core code writes on the window.
    SeqFiltContView* SFC() override;
    void setGen(int step, int led) override;
    void setRunner1Visible(bool visible) override;
    void runBar(int step, bool redraw) override;
    void showWithin() override;

    // Window operations.
    void ParGrp_Click(int kind);
    void ParVS(int step, int level);
    void Pop_MenuPar(const QList<QByteArray>& items);

    // Handlers of the controls (the tools live in their own file).
    void BarLab_MouseDown();
    void ParGrpU_MouseDown(int index);
    void CheckBox1_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void SFC_ValueChanged(int step);
    bool Gen_MouseDown(int index);
    bool Rectangle1_MouseDown(int x, int y);
    void Rectangle1_MouseDrag(int x, int y);
    bool Rectangle2_MouseDown(int x, int y);
    void Rectangle2_MouseDrag(int x, int y);
    void SFC_LinePOINT(int step, int level);
    void SFC_LineON(int step, int level);
    void SFC_LineDRAG(int step, int level);
    void SFC_LineOFF();
    void SFC_LineCancel();

    // Controls, by their names.
    SeqFltBody* body = nullptr;
    SeqFiltCont* sfc = nullptr;
    Runner* Runner1 = nullptr;
    std::array<PicCanvas*, 32> Gen{};
    std::array<QLabel*, 2> ParL{};
    QLabel* BarLab = nullptr;
    std::array<QLabel*, 3> ParGrpU{};
    HandleBar* Rectangle1 = nullptr;
    HandleBar* Rectangle2 = nullptr;
    RubberLine* LineM = nullptr;
    QLabel* StatV = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton1 = nullptr;

    // Tool state, as long as the window lives.
    std::array<int, 32> HSMem{};
    int HSValue = 0;
    int VSValue = 0;
    int HS1Mem = 0;
    int HS0Mem = 0; // rotation handle's column at the press
    int xv = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SeqFlt();
    void build();
    void buildLabels();
    void buildTools();
    void wire();
    void Event_Open();
    void Event_Close();
    void placeRotationHandle(int column);
    void placeOffsetHandle(int value);

    bool m_placed = false;
    bool m_closed = false;
};
