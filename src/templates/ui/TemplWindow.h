#pragma once

#include "editor/LMainLayout.h"
#include "editor/MenuHandlerTable.h"
#include "templates/TemplListView.h"

#include <QMainWindow>
#include <QRect>

#include <array>
#include <map>

class CapLabel;
class MenuTmp;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The frame every template window shares: the list of one kind's templates,
// the name field, the list buttons "Add Current", "Up", "Down", "Delete", the
// "Close" button, the "File" label with its pop-up and the menu bar MenuTmp.
// A window gives its kind and where these lie, and adds its own panel and
// labels. Choosing a row applies the template; closing hides the window.
class TemplWindow : public QMainWindow, public TemplListView {
    Q_OBJECT
public:
    struct Frame {
        int kind;
        const char* title;
        int width, height;           // the content, without the menu bar
        QRect list;                  // LbGrid
        QRect name;                  // RenTxT
        std::array<QRect, 4> pushB;  // "Add Current", "Up", "Down", "Delete"
        QRect close;                 // PushC
        LMainLayout::Control file;   // the "File" label
        // The list's grid lines, and its vertical scroll bar: always there
        // or only while the rows overflow.
        Qt::PenStyle listGrid = Qt::SolidLine;
        Qt::ScrollBarPolicy listScrollBar = Qt::ScrollBarAlwaysOn;
    };

    // Floating over parent (the main window, or the drum beat editor).
    TemplWindow(const Frame& frame, QWidget* parent);
    ~TemplWindow() override;

    int TplNo;

    QTableWidget* LbGrid = nullptr;
    QLineEdit* RenTxT = nullptr;
    std::map<int, QPushButton*> PushB;  // by command: 6, 3, 4, 5
    QPushButton* PushC = nullptr;
    CapLabel* FileLab = nullptr;
    MenuTmp* menuTmp() const { return m_menu; }
    QWidget* body() const { return m_body; }
    // A control by object name ("ParVVV(11)" for an array member), or nullptr.
    QWidget* control(const QString& name) const;

    // TemplListView.
    void clearRows() override;
    void addRow(const QByteArray& number, const QByteArray& name) override;
    void setRow(int row, const QByteArray& number, const QByteArray& name) override;
    int rowCount() const override;
    int selectedRow() const override;
    void selectRow(int row) override;
    void showTempl(int kind) override;

    // Events and handlers.
    void Event_Open();
    void Change_LibSelection(int row);
    void RenTxT_Edited(const QString& text);
    void PushB_Action(int index);
    void Pop_Menu();
    // Runs the menu item of that name, as the bar and the pop-up do.
    bool runItem(const QByteArray& name);

    void _FileSaveTemplate_Action();
    void _FileLoadTemplate_Action();
    void _FileLoadAllfromUseerBank_Action();
    void _FileClearAll_Action();
    void _FileClose_Action();

    // Appends the user bank's presets as templates of the window's kind.
    virtual void LoadFromUB();

protected:
    // Sets the window's open flag (A____A::TempAMPWin, ...).
    virtual void setOpenFlag() {}
    // Shows the current values of the window's own section.
    virtual void Event_Activate() {}
    // Whether choosing a row applies it (the windows with "Auto Send" ask their box).
    virtual bool autoSend() const { return true; }
    // Shows the window (the drum-beat window within its editor).
    virtual void showWindow();

    // A window that has no command for a menu item: the item shows disabled
    // and the File pop-up leaves it out.
    void withoutItem(const QByteArray& name);

    // A label of the window's own, over what lies below it.
    CapLabel* addLabel(const LMainLayout::Control& c);
    void registerControl(QWidget* w, const char* name, int index);

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildList(const Frame& f);
    void buildButtons(const Frame& f);
    void buildMenu();
    void fieldFollowsSelection();
    void setFileLabBold(bool bold);
    void showName(int row);

    QWidget* m_body = nullptr;
    MenuTmp* m_menu = nullptr;
    MenuHandlerTable m_menuTable;
};
