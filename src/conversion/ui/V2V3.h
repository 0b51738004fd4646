#pragma once

#include "conversion/V2V3View.h"

#include <QMainWindow>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// "V2 -> V3 Conversion": the generation-2 bank on the left, its conversion
// on the right, the commands between and above them. One at a time; closing
// writes the backups and destroys it, the next opening restores them.
class V2V3 : public QMainWindow, public V2V3View {
    Q_OBJECT
public:
    // Lets V2V3Slot create the window on first use.
    static void registerView();
    static V2V3* create();
    ~V2V3() override;

    // V2V3View
    void clearList(List list) override;
    void appendRow(List list, const QByteArray& number) override;
    void setName(List list, int row, const QByteArray& name) override;
    void showWindow() override;

    // Commands.
    void PushButton8_Action(); // "Transmit V3 Data"
    void FileExit();
    void TestV2V3();
    // A click on a converted row; -1 below the rows. Selects it afterwards.
    void PrGridV3_CellClick(int row);
    void DrGridV3_CellClick(int row);
    void Pop_MenuBank();
    void Pop_BankMenu();
    void DrGridV3_Change();

    QTreeWidget* list(List l) const { return m_lists[size_t(l)]; }
    // The topmost selected row of a list, -1 for none.
    int selectedRow(List l) const;

    int popprog = 0;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton5 = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* PushButton8 = nullptr;
    QPushButton* PushButton9 = nullptr;
    QPushButton* PushButton10 = nullptr;
    QCheckBox* CB1 = nullptr;
    std::array<QLabel*, 4> StaticText{}; // StaticText1..4

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    V2V3();
    void buildMenu();
    void buildControls();
    QTreeWidget* makeList(List l, const QRect& at, bool multiple, const char* second);

    std::array<QTreeWidget*, 4> m_lists{};
    bool m_closed = false;
};
