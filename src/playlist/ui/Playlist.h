#pragma once

#include "playlist/ColStrClass.h"
#include "playlist/PlaylistFile.h"
#include "playlist/PlaylistView.h"

#include <QWidget>

#include <array>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Playlist": entries of a preset and a drum beat captured from the unit;
// selecting one sends it back. One window for the run, made when first shown
// and hidden when closed; it reads "Vx3PlayList.ini" when made and writes it
// at quit (shown or hidden), when the list is not empty.
class Playlist : public QWidget, public PlaylistView {
    Q_OBJECT
public:
    static Playlist* instance();
    static Playlist* existing();
    // Start-up: the File menu's "Playlist" and the capture reach it from now on.
    static void registerView();
    ~Playlist() override;

    void AddItem(const QByteArray& presetMsg, const QByteArray& drumMsg, const QByteArray& name) override;
    void showWindow() override;

    // File and list operations on the window's store.
    QByteArray CollectPlayList() const;
    void GetPlayList(const QByteArray& content);
    bool SavePlaylist(const QString& path);
    // False for a missing or empty file and for a file without entry 0000
    // (then "File not loaded"); the list stays as it was.
    bool LoadPlaylist(const QString& path);
    bool SavePlaylistAs();
    bool LoadPlaylistAs();
    void DisplayGrid();
    void ResizeMe();
    void Change_PlayList(qint64 i);

    // The buttons by index, as PushB(0) .. PushB(8).
    void PushB_Action(int index);
    // The current list at quit.
    void saveCurrentList();

    const ColStrClass& PlayCol() const { return *m_col; }
    bool PlayListChanged = false;

    QTreeWidget* PyGrid = nullptr;
    std::array<QPushButton*, 9> PushB{};

    // The topmost selected row, -1 for none.
    int selectedRow() const;
    void selectRow(int row);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Playlist();
    void buildControls();
    // Creation: "Vx3PlayList.ini", remembering whether it was read whole.
    void openCurrentList();
    // A load's result into the store and the list, as LoadPlaylist answers.
    bool take(PlaylistFile::Loaded&& loaded);
    void PyGrid_Change();
    void PyGrid_DoubleClick();
    // A name cell's text changed while it is edited.
    void nameEdited(int row, const QString& text);

    // Commands of the buttons.
    void addCurrent();
    void moveUp();
    void moveDown();
    void removeSelected();
    void renameSelected();
    void newList();
    void loadList();
    void saveList();
    // "Save Playlist?" before New or Load: false when the command stops.
    bool askToSave();

    std::unique_ptr<ColStrClass> m_col;
    int m_recalled = -1;
};
