#pragma once

// "Continuous Controllers Mapping ": edits records 0..35 of the controller
// map. It loads "defult._cc" when it is made and writes it when it closes
// (also at quit while it exists, shown or hidden); closing deletes it. A
// default file it could not read is kept as "defult._cc.bak" before that write.

#include "mapping/CntSetupView.h"
#include "protocol/A____A.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCheckBox;
class QMenuBar;
class QTableWidget;
class TickTimer;

class CntSetup : public QMainWindow, public CntSetupView {
    Q_OBJECT
public:
    static constexpr int kWidth = 406;
    static constexpr int kMaxHeight = 533;

    static CntSetup* existing();
    // The window, made hidden when there is none.
    static CntSetup* instance();
    // The main window's "CC Mapping" item.
    static void showWindow();
    // Lets the setup window's check box make the editor (hidden).
    static void registerView();

    ~CntSetup() override;

    // Texts of the grid (pure, never outside their tables).
    static QString controllerText(int number);
    static QString targetText(int target);
    static QString onText(int on);
    static QString channelText(int channel);

    void setCheck1(bool on) override;
    void Check1_Action(bool on);
    void PrGrid_Click(int row, int column);
    void CntNo_Click(int n);
    void Cntpar_Click(int n);
    void ChNo_Click(const QByteArray& item);
    void mnuF_Click(int k);
    void Pop_Menu();
    void Display_cnt();
    void SaveCntAs();
    void SaveCnt(const QString& path);
    void LoadCntAs();
    // True when the file held a map (and the grid shows it).
    bool LoadCnt(const QString& path);
    static QString defaultFile();

    int PIndex = 0;
    int CIndex = 0;
    QCheckBox* Check1 = nullptr;
    QTableWidget* PrGrid = nullptr;
    QMenuBar* CntSetupMenu = nullptr;
    std::unique_ptr<TickTimer> TimerCH;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CntSetup();
    void Event_Open();
    void buildMenu();
    void buildGrid();
    void fitGrid();
    void setCell(int row, int column, const QString& text);
};
