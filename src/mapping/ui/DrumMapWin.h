#pragma once

// "Drum Kit Arranger": one row per MIDI note with its name and drum sound.
// While it is the active window a controller note selects its row; a click
// on a note name auditions the sound, one on the sound name picks another.
// Closing it deletes it; the next opening makes it anew.

#include "mapping/DrumMapView.h"
#include "mapping/SampleMapClass.h"

#include <QMainWindow>

class QAction;
class QMenuBar;
class QPushButton;
class QTableWidget;

class DrumMapWin : public QMainWindow, public DrumMapView {
    Q_OBJECT
public:
    static DrumMapWin* existing();
    // The window, made (and opened) when there is none.
    static DrumMapWin* instance();
    // The main window's "Drum Kit Arranger" item.
    static void showWindow();

    ~DrumMapWin() override;

    // Height of the list in a window body of that height (pure).
    static int listHeight(int contentHeight) { return contentHeight - 40 < 0 ? 0 : contentHeight - 40; }

    void SamList_CellClick(int row, int column);
    void SaveBut_Action() { SaveDMAs(); }
    void LoadBut_Action() { LoadDMAs(); }
    void _FileClearAll_Action();
    void SelectKey(int sound);
    void LoadDMAs();
    void SaveDMAs();
    void DisplayMap();
    void Pop_Menu();
    void selectNoteRow(int note) override;

    SampleMapClass Sml;
    int MCurRow = 0;
    QPushButton* SaveBut = nullptr;
    QPushButton* LoadBut = nullptr;
    QTableWidget* SamList = nullptr;
    QMenuBar* MenuDrk = nullptr;
    QAction* FileSaveTemplate = nullptr;
    QAction* FileLoadTemplate = nullptr;
    QAction* FileClearAll = nullptr;
    QAction* FileClose = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DrumMapWin();
    void Event_Open();
    void buildMenu();
    void showRow(int row);
};
