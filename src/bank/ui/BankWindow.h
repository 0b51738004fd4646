#pragma once

#include "bank/BankMenu.h"

#include <QByteArray>
#include <QWidget>

class QTreeWidget;

// What the preset and drum-beat bank windows share: a small floating window
// with one list of the 200 user-bank slots ("000".."199" and the stored name),
// made on first use and destroyed when it closes. Selecting a row selects the
// slot on the unit; a right-click opens the slot's context menu without
// selecting it; a typed letter does nothing.
class BankWindow : public QWidget {
    Q_OBJECT
public:
    struct Spec {
        const char* title;
        int height;             // content and list height
        BankMenu::Kind kind;
        QList<int> widths;      // column widths once open
    };

    ~BankWindow() override;

    // Puts the content's top-left at (x, y) on the screen and shows the window.
    void ShowMe(int x, int y);
    // Rebuilds the list from the user bank (every caller passes kind 0).
    void BankLab_Click(int kind);
    // Context menu for row popProg.
    void Pop_Menu();

    // Column 1 of one row.
    void setRowName(int row, const QByteArray& name);
    QByteArray rowText(int row, int column) const;
    int rowCount() const;
    int selected() const;
    // Selecting runs the change handler, as a click does.
    void select(int row);

    QTreeWidget* PrGrid = nullptr;
    // The row of the latest context click (-1 below the rows).
    int popProg = -1;

    static constexpr int ListWidth = 200;

protected:
    BankWindow(const Spec& spec, QWidget* parent);

    // The slot's stored name, and what selecting and double-clicking do.
    virtual QByteArray slotName(int row) const = 0;
    virtual void selectSlot(int row) = 0;
    virtual void PrGrid_DoubleClick() = 0;
    // After the chosen command ran ('C', 'P' or 'S').
    virtual void afterCommand(char /*letter*/) {}

    // The window goes for good: the writers must leave it alone from now on.
    virtual void Event_Close() = 0;

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PrGrid_Change();

    Spec m_spec;
};
