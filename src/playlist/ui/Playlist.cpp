// The playlist window: its controls, list events, resizing, the file
// operations on its store, and its life from creation to quit.
#include "playlist/ui/Playlist.h"

#include "app/App.h"
#include "app/QRV_FileM_Module.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/QuitKey.h"
#include "app/ui/SendingListGuard.h"
#include "app/ui/UiFont.h"
#include "editor/Komputer.h"
#include "editor/LMainView.h"
#include "editor/ui/LMain.h"
#include "playlist/PlaylistFile.h"
#include "playlist/Playlist_Module.h"
#include "playlist/ui/PlaylistNameDelegate.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Cleared by Qt when the window is deleted, so existing() then gives null and instance() builds a
// new one.
QPointer<Playlist> g_window;
// The key under which the quit saver is added and later removed.
constexpr const char* SaverName = "Playlist";

// index is both the PushB slot and the value PushB_Action gets; geometry is in pixels.
struct ButtonSpec {
    int index;
    const char* caption;
    QRect geometry;
};
// Slot 8 (OK) is the one ResizeMe anchors to the bottom; slots 0 to 7 keep their heights and
// follow the right edge.
constexpr ButtonSpec kButtons[] = {
    {0, "Add Current P+D", {540, 11, 111, 22}}, {1, "Up", {540, 39, 111, 22}},
    {2, "Down", {540, 68, 111, 22}},            {3, "Remove", {540, 97, 111, 22}},
    {7, "Rename", {540, 126, 111, 22}},         {6, "New", {540, 162, 111, 22}},
    {4, "Load", {540, 190, 111, 22}},           {5, "Save", {540, 218, 111, 22}},
    {8, "OK", {561, 500, 69, 22}},
};

// Nothing is shown while no main view is set.
void status(const QByteArray& text)
{
    if (auto* v = LMainSlot::peek())
        v->setStatus(text);
}

} // namespace

Playlist::Playlist()
    : QWidget(LMain::existing())
    , m_col(std::make_unique<ColStrClass>())
{
    DocumentWindow::install(this, DocumentWindow::CloseAndMinimise | Qt::WindowMaximizeButtonHint);
    setWindowTitle(QStringLiteral("Playlist"));
    QuitKey::install(this);
    resize(670, 570);
    setMinimumSize(64, 320);
    setMaximumSize(670, 32000);
    buildControls();
    PlaylistSlot::set(this);
    openCurrentList();
    // Cleared after the load, so the list of the last run counts as unchanged.
    PlayListChanged = false;
    // Qt's quit closes only shown windows: the list is saved hidden or shown.
    App::addQuitSaver(SaverName, [] {
        // Looked up at quit time, so a window already gone is skipped.
        if (g_window)
            g_window->saveCurrentList();
    });
}

// Takes back what the constructor registered: the quit saver and the slot.
Playlist::~Playlist()
{
    App::removeQuitSaver(SaverName);
    PlaylistSlot::clear(this);
}

Playlist* Playlist::existing()
{
    return g_window;
}

Playlist* Playlist::instance()
{
    // Made on first demand and left hidden; the slot factory is what shows it.
    if (!g_window)
        g_window = new Playlist;
    return g_window;
}

// Each request from the slot brings the window into being if needed and shows it.
void Playlist::registerView()
{
    PlaylistSlot::setFactory([]() -> PlaylistView* {
        Playlist* w = instance();
        w->show();
        return w;
    });
}

void Playlist::buildControls()
{
    PyGrid = new QTreeWidget(this);
    PyGrid->setGeometry(10, 8, 520, 531);
    PyGrid->setFont(UiFont::system(12));
    PyGrid->setColumnCount(2);
    PyGrid->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Preset and Drum Beat")});
    PyGrid->setRootIsDecorated(false);
    PyGrid->setItemsExpandable(false);
    PyGrid->setUniformRowHeights(true);
    PyGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PyGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PyGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PyGrid->setDragEnabled(false);
    PyGrid->setSortingEnabled(false);
    PyGrid->setAllColumnsShowFocus(true);
    PyGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PyGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PyGrid->header()->setSectionsClickable(false);
    PyGrid->header()->setSectionsMovable(false);
    PyGrid->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    PyGrid->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    PyGrid->header()->resizeSection(0, 50);
    // Finished name edits reach nameEdited with their row, which stores them in the entry.
    PyGrid->setItemDelegate(new PlaylistNameDelegate(
        PyGrid, 22, [this](int row, const QString& text) { nameEdited(row, text); }));
    QPalette pal = PyGrid->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::AlternateBase, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    PyGrid->setPalette(pal);
    // A right-click selects nothing; letters are shortcuts, never a search.
    SendingListGuard::install(PyGrid, nullptr, [](const QByteArray& text) { Tarq_Functions_3::Komputer(text); });
    connect(PyGrid, &QTreeWidget::itemSelectionChanged, this, &Playlist::PyGrid_Change);
    connect(PyGrid, &QTreeWidget::itemDoubleClicked, this, [this] { PyGrid_DoubleClick(); });
    connect(PyGrid, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // A finished edit shows the name as the entry keeps it.
        const int row = PyGrid->indexOfTopLevelItem(item);
        if (column == 1 && row >= 0 && row < m_col->Count) {
            const QString kept = QString::fromLatin1(m_col->N[row]);
            // Typing "a<Namex" leaves the entry "a Namex", and the row is set to that.
            if (item->text(1) != kept) {
                // Without the blocker, setText would raise itemChanged into this handler again.
                const QSignalBlocker quiet(PyGrid);
                item->setText(1, kept);
            }
        }
    });

    for (const ButtonSpec& b : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setGeometry(b.geometry);
        button->setFont(UiFont::system(12));
        button->setAutoDefault(false);
        button->setDefault(false);
        // The index is captured by value, so each button calls PushB_Action with its own slot.
        connect(button, &QPushButton::clicked, this, [this, i = b.index] { PushB_Action(i); });
        PushB[size_t(b.index)] = button;
    }
}

void Playlist::showWindow()
{
    show();
    raise();
    activateWindow();
}

// The smallest top-level row among the selected items, or -1 when none is selected.
int Playlist::selectedRow() const
{
    int top = -1;
    for (QTreeWidgetItem* item : PyGrid->selectedItems()) {
        const int r = PyGrid->indexOfTopLevelItem(item);
        if (r >= 0 && (top < 0 || r < top))
            top = r;
    }
    return top;
}

void Playlist::selectRow(int row)
{
    // A row past the end gives no item, and nothing happens.
    if (QTreeWidgetItem* item = PyGrid->topLevelItem(row)) {
        PyGrid->setCurrentItem(item);
        PyGrid->scrollToItem(item);
    }
}

void Playlist::PyGrid_Change()
{
    const int row = selectedRow();
    // m_recalled follows every selection change, also to -1, so deselecting and then selecting the
    // same row sends it anew. Example: with rows 2 and 5 selected, row 2 is recalled; adding row 7
    // keeps 2 on top and sends nothing.
    const int was = m_recalled;
    m_recalled = row;
    // Of several selected rows the topmost counts; it is sent when it changes.
    if (row < 0 || row == was || PyGrid->topLevelItemCount() == 0)
        return;
    // Column 0 holds the 1-based number, so "3" recalls index 2.
    Change_PlayList(PyGrid->topLevelItem(row)->text(0).toLongLong() - 1);
}

void Playlist::Change_PlayList(qint64 i)
{
    Playlist_Module::Change_PlayList(*m_col, i);
}

void Playlist::PyGrid_DoubleClick()
{
    renameSelected();
}

void Playlist::nameEdited(int row, const QString& text)
{
    if (row < 0 || row >= m_col->Count)
        return;
    // The edited row's entry, at each change; names are Latin-1.
    m_col->Rename(row, text.toLatin1());
    // Any rename marks the list changed, even one that leaves the name as it was.
    PlayListChanged = true;
}

void Playlist::AddItem(const QByteArray& presetMsg, const QByteArray& drumMsg, const QByteArray& name)
{
    // A full store (5001 entries) gets neither an entry nor a row.
    if (!m_col->Add(presetMsg, drumMsg, name))
        return; // full
    auto* item = new QTreeWidgetItem;
    // The row number is the new Count, which is the entry's 1-based position, and the text is the
    // name as SafeName left it.
    item->setText(0, QString::number(m_col->Count));
    item->setText(1, QString::fromLatin1(m_col->N[m_col->Count - 1]));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    PyGrid->addTopLevelItem(item);
    PlayListChanged = true;
}

void Playlist::DisplayGrid()
{
    // Blocked signals keep the clear and the refill from reaching PyGrid_Change or the itemChanged
    // handler.
    const QSignalBlocker quiet(PyGrid);
    PyGrid->setUpdatesEnabled(false);
    PyGrid->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(int(m_col->Count));
    for (qint64 k = 0; k < m_col->Count; ++k) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QString::number(k + 1));
        item->setText(1, QString::fromLatin1(m_col->N[k]));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        rows.append(item);
    }
    PyGrid->addTopLevelItems(rows);
    PyGrid->setUpdatesEnabled(true);
    // Forgets the last recalled row, so the next selection sends its entry even if it has the same
    // row number.
    m_recalled = -1;
}

QByteArray Playlist::CollectPlayList() const
{
    return PlaylistFile::CollectPlayList(*m_col);
}

void Playlist::GetPlayList(const QByteArray& content)
{
    // Replaces the store only; the rows shown change at the next DisplayGrid.
    m_col = std::make_unique<ColStrClass>(PlaylistFile::GetPlayList(content));
}

bool Playlist::SavePlaylist(const QString& path)
{
    return PlaylistFile::SavePlaylist(*m_col, path);
}

bool Playlist::LoadPlaylist(const QString& path)
{
    return take(PlaylistFile::LoadPlaylist(path));
}

void Playlist::openCurrentList()
{
    // The list of the last run.
    take(PlaylistFile::openCurrentList());
}

bool Playlist::take(PlaylistFile::Loaded&& loaded)
{
    // A missing or empty file is passed over without a message.
    if (loaded.result == PlaylistFile::LoadResult::Empty)
        return false;
    // A foreign file leaves the current store and rows as they were.
    if (loaded.result == PlaylistFile::LoadResult::Foreign) {
        status("File not loaded");
        return false;
    }
    m_col = std::make_unique<ColStrClass>(std::move(loaded.col));
    DisplayGrid();
    return true;
}

bool Playlist::SavePlaylistAs()
{
    QRV_FileM_Module::Set_FileDial(PlaylistFile::SaveKind, QString());
    // A cancelled dialog returns false without a status message.
    if (!QRV_FileM_Module::ShowMeOpen(2))
        return false;
    // The path is taken from Templates_Module::FILEMANFileName after the dialog.
    if (!SavePlaylist(Templates_Module::FILEMANFileName)) {
        status("File not saved");
        return false;
    }
    // Only a written file clears the changed mark.
    PlayListChanged = false;
    return true;
}

bool Playlist::LoadPlaylistAs()
{
    QRV_FileM_Module::Set_FileDial(PlaylistFile::LoadKind, QString());
    if (!QRV_FileM_Module::ShowMeOpen(1))
        return false;
    return LoadPlaylist(Templates_Module::FILEMANFileName);
}

void Playlist::saveCurrentList()
{
    PlaylistFile::saveCurrentList(*m_col);
}

void Playlist::ResizeMe()
{
    // Example at the starting size of 670 by 570: the list becomes 530 by 542, buttons 0 to 7 move
    // to x 550, and OK moves to 571, 500.
    const int w = width(), h = height();
    // Below 140 px the list has no room left; it shrinks to nothing.
    PyGrid->resize(std::max(0, w - 140), std::max(0, h - PyGrid->y() - 20));
    for (int i = 0; i <= 7; ++i)
        PushB[size_t(i)]->move(w - 120, PushB[size_t(i)]->y());
    PushB[8]->move(w - 99, h - 70);
}

void Playlist::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void Playlist::closeEvent(QCloseEvent* event)
{
    // The shut-down's saver writes the list; any other close only hides.
    if (App::Quitting) {
        QWidget::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window and its store alive for the next show.
    event->ignore();
    hide();
}

void Playlist::keyPressEvent(QKeyEvent* event)
{
    // Typed text goes to Komputer as Latin-1 before the base handler sees the key.
    if (!event->text().isEmpty())
        Tarq_Functions_3::Komputer(event->text().toLatin1());
    QWidget::keyPressEvent(event);
}
