#pragma once

#include "editor/MenuHandlerTable.h"
#include "library/LbankView.h"

#include <QMainWindow>

#include <array>
#include <map>

class LbankCatLabel;
class LbankModel;
class LbGridView;
class MenuLib;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QToolButton;

// The window "Preset Library": the 32 categories down the left, the entries of
// the current category in a list, and the commands that send, capture, copy,
// delete, move, drag and rename entries. One instance, created hidden on first
// use; closing hides it except while the program quits.
class Lbank : public QMainWindow, public LbankView {
    Q_OBJECT
public:
    // The data type a drag's source tag travels as.
    static QString panelMimeType();

    // Lets LbankSlot create the window on first use.
    static void registerView();
    static Lbank* instance();
    ~Lbank() override;

    // LbankView
    void AddCurrentPrDb() override;
    void setLbGridSelectedCell(int column, const QByteArray& text) override;
    void setLbGridEnabled(bool enabled) override;
    void showWindow() override;
    void hideWindow() override;
    void setCatLabelFont(int cat, bool bold, int pointSize) override;
    void setCatArrTop(int top) override;
    void setCatCount(int cat, const QByteArray& text) override;
    void setLbGridVisible(bool visible) override;
    void reloadLbGrid() override;
    void setLbGridHeight(int height, bool scrollBar) override;

    // Controls, by their names in the window's layout.
    QWidget* content = nullptr; // the 702 x 619 area below the menu bar
    QLabel* BankLab = nullptr;
    std::array<LbankCatLabel*, 32> CatN{};
    std::array<LbankCatLabel*, 32> CatNu{};
    LbankCatLabel* CatArr = nullptr;
    QPushButton* SSCommand1 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1{};
    QCheckBox* AutoL = nullptr;
    std::map<int, QPushButton*> PushBB; // 5 Load, 6 Save, 7 New
    QPushButton* BevelBA = nullptr;
    QToolButton* BevelBS = nullptr;
    LbGridView* LbGrid = nullptr;
    QLineEdit* RenTxT = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* Canvas1 = nullptr;
    QLabel* FileLab = nullptr;
    MenuLib* menuLib = nullptr;
    LbankModel* model = nullptr;

    // Properties
    int RenTxTType = 0;
    int RenTxTNo = 0;
    int SendType = 0;
    std::array<QByteArray, 3> SendTypeCap;
    int dragPosition = 0;
    int Cur_MoveTo = 0;

    // The menu items' handlers, by item name.
    MenuHandlerTable handlers;

    // Window events
    void Event_Open();
    bool Event_MouseDown(int x, int y);
    bool Event_KeyDown(const QString& key);

    // Category column
    void CatN_MouseDown(int c);
    void CatNu_MouseDown(int c);
    void CatN_DblClick(int n);
    void CatN_DropObject(int n, const QMimeData* data, QObject* source);
    // The move button stands on the row of c.
    void placeMoveButton(int c);

    // List
    void LbGrid_Change();
    void Change_LibSelection(int row);
    bool LbGrid_DragRow(int row);
    void LbGrid_DropObject(const QMimeData* data, QObject* source);
    void LbGrid_DblClick(int column);
    // The topmost selected row, -1 for none.
    int selectionIndex() const;
    // Entry positions of the selected rows, top to bottom.
    QList<int> selectedPositions() const;
    // The entry position a row shows (its column-2 cell), -1 for none.
    int positionOfRow(int row) const;

    // Buttons
    void BevelBA_Action();
    void BevelBS_Action(int k);
    void AutoL_Action();
    void RadioButton1_Action(int index);
    void SSCommand1_Action();
    void PushBB_Action(int index);

    // Commands
    void mnuLCopyAction();
    void mnuLPaste_Click();
    void mnuLDelAction();
    bool mnuLibSave_Click();
    void copyPresetOnly();
    void copyDrumBeatOnly();
    void RenTxT_TextChange(const QString& text);
    bool RenTxT_KeyDown(int key);

    // Runs a menu item's handler by name, as choosing it does.
    bool runMenuItem(const QByteArray& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Lbank();
    void buildControls();
    void buildCategoryColumn();
    void buildButtons();
    void buildList();
    void connectHandlers();
    void AddMenuHandlers();
    // A drag's source tag, or nothing when it carries none we take.
    QByteArray dropTag(const QMimeData* data, QObject* source) const;
};
