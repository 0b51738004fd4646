/*
 * The "Drum Kit Arranger" window, one at a time, found through `DrumMapSlot`. Its 128 rows, one
 * per MIDI note, show the number, the note name and the assigned sound's name and number from
 * `CNtMapModule::DrumNoteMap`. While the window is active it sets `LearnNote`, and `DrumNoteRoute`
 * then passes incoming notes to `selectNoteRow`. Losing focus, closing or destruction clears the
 * flag. Closing writes the map back into `DrumSampleMap` and deletes the window.
 */
#include "mapping/ui/DrumMapWin.h"

#include "app/ui/DocumentWindow.h"
#include "app/ui/GridLineDelegate.h"
#include "app/ui/OwnShortcuts.h"
#include "app/ui/QuitKey.h"
#include "editor/ui/LMain.h"
#include "mapping/CNtMapModule.h"
#include "mapping/Key_Piano_Module.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

QFont sized(int px)
{
    QFont f = QApplication::font();
    f.setPixelSize(px);
    return f;
}

// The width a cell needs for a text this wide: the style's margins either
// side of the text, the cells' padding of one pixel each side and the line.
int cellRoom(const QWidget* list, int textWidth)
{
    // Example: a text 20 pixels wide with a style margin of 2 gives 20 + 2 * 3 + 3 = 29 pixels.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return textWidth + 2 * margin + 2 + 1;
}

} // namespace

DrumMapWin* DrumMapWin::existing()
{
    // The cast gives null when the slot is empty or holds some other view.
    return dynamic_cast<DrumMapWin*>(DrumMapSlot::peek());
}

DrumMapWin* DrumMapWin::instance()
{
    if (DrumMapWin* w = existing())
        return w;
    // A new window starts hidden; the constructor registers it and fills the list.
    return new DrumMapWin;
}

void DrumMapWin::showWindow()
{
    DrumMapWin* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
}

DrumMapWin::DrumMapWin()
    : QMainWindow(LMain::existing())
{
    DocumentWindow::install(this, Qt::WindowCloseButtonHint);
    QuitKey::install(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Drum Kit Arranger"));
    buildMenu();
    auto* body = new QWidget(this);
    setCentralWidget(body);

    SaveBut = new QPushButton(QStringLiteral("Save"), body);
    SaveBut->setGeometry(14, 3, 80, 22);
    LoadBut = new QPushButton(QStringLiteral("Load"), body);
    LoadBut->setGeometry(106, 3, 80, 22);
    for (QPushButton* b : {SaveBut, LoadBut}) {
        b->setFont(sized(12));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }

    // The row count is fixed at 128, one row per MIDI note 0..127.
    SamList = new QTableWidget(128, 4, body);
    SamList->setGeometry(14, 31, 286, 536);
    SamList->setFont(sized(10));
    SamList->horizontalHeader()->hide();
    SamList->verticalHeader()->hide();
    SamList->verticalHeader()->setMinimumSectionSize(13);
    SamList->verticalHeader()->setDefaultSectionSize(13);
    SamList->setSelectionBehavior(QAbstractItemView::SelectRows);
    SamList->setSelectionMode(QAbstractItemView::SingleSelection);
    SamList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SamList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SamList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Thin solid lines between the rows, dotted ones between the columns.
    SamList->setShowGrid(false);
    // The built-in grid is off, so this delegate draws the lines instead.
    auto* cells = new GridLineDelegate(SamList);
    cells->setGridLines(Qt::SolidLine, Qt::DotLine);
    SamList->setItemDelegate(cells);
    SamList->setWordWrap(false);
    // A name too long for its column ends in an ellipsis; the tool tip holds it whole.
    SamList->setTextElideMode(Qt::ElideRight);
    // One pixel of padding each side: the 2 that `cellRoom` adds.
    SamList->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px 1px; }"));
    // Number, note name and sound name at their widths (widened once the
    // texts are known); the sound number takes the rest.
    QHeaderView* columns = SamList->horizontalHeader();
    columns->setMinimumSectionSize(1);
    for (int c = 0; c < 3; ++c)
        columns->setSectionResizeMode(c, QHeaderView::Fixed);
    columns->setSectionResizeMode(3, QHeaderView::Stretch);
    SamList->setColumnWidth(0, 25);
    SamList->setColumnWidth(1, 50);
    SamList->setColumnWidth(2, 120);

    connect(SaveBut, &QPushButton::clicked, this, &DrumMapWin::SaveBut_Action);
    connect(LoadBut, &QPushButton::clicked, this, &DrumMapWin::LoadBut_Action);
    connect(SamList, &QTableWidget::cellClicked, this, &DrumMapWin::SamList_CellClick);

    setMinimumSize(64, 64);
    resize(314, 576 + MenuDrk->sizeHint().height());
    // Registered before `Event_Open`, so learn-mode calls can reach the window.
    DrumMapSlot::set(this);
    Event_Open();
}

DrumMapWin::~DrumMapWin()
{
    DrumMapSlot::clear(this);
    // Clears the flag in case the window is destroyed without a close event.
    Key_Piano_Module::LearnNote = false;
}

void DrumMapWin::buildMenu()
{
    MenuDrk = new QMenuBar(this);
    setMenuBar(MenuDrk);
    OwnShortcuts::install(this, MenuDrk);
    QMenu* file = MenuDrk->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    // Each item's shortcut works only while this window is active.
    auto item = [&](const char* name, const QString& caption, const QKeySequence& key, void (DrumMapWin::*fn)()) {
        QAction* a = file->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    FileSaveTemplate = item("FileSaveTemplate", QStringLiteral("Save Template As..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                            &DrumMapWin::SaveDMAs);
    FileLoadTemplate = item("FileLoadTemplate", QStringLiteral("Load Template"), QKeySequence(Qt::CTRL | Qt::Key_L),
                            &DrumMapWin::LoadDMAs);
    file->addSeparator();
    FileClearAll = item("FileClearAll", QStringLiteral("Clear All"), QKeySequence(Qt::CTRL | Qt::Key_K),
                        &DrumMapWin::_FileClearAll_Action);
    file->addSeparator();
    FileClose = file->addAction(QStringLiteral("Close"));
    FileClose->setObjectName(QStringLiteral("FileClose"));
    FileClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    FileClose->setShortcutContext(Qt::WindowShortcut);
    connect(FileClose, &QAction::triggered, this, &QWidget::close);
}

void DrumMapWin::Event_Open()
{
    // The names must exist before the widths below are measured from them.
    Sml.Initialize();
    // In the platform's font at 10 pixels 25 pixels do not hold "127", nor
    // 120 the longest sound names ("Kick - TR808 sustained-sine" needs some
    // 140): those columns take what their longest text needs from the sound
    // number's room, which needs little.
    const QFontMetrics fm(SamList->font());
    int widest = 0;
    // The widest of the 40 sound names sets the name column's width.
    for (int sound = 0; sound < 40; ++sound)
        widest = std::max(widest, fm.horizontalAdvance(QString::fromLatin1(Sml.shownName(sound))));
    // The laid-out widths act as floors; a column only ever widens.
    SamList->setColumnWidth(0, std::max(25, cellRoom(SamList, fm.horizontalAdvance(QStringLiteral("127")))));
    SamList->setColumnWidth(2, std::max(120, cellRoom(SamList, widest)));
    for (int i = 0; i < 128; ++i) {
        SamList->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        SamList->setItem(i, 1, new QTableWidgetItem(QString::fromLatin1(Key_Piano_Module::KeyListCol[size_t(i)])));
        // Empty items that `DisplayMap` fills; `showRow` relies on them existing.
        SamList->setItem(i, 2, new QTableWidgetItem);
        SamList->setItem(i, 3, new QTableWidgetItem);
    }
    DisplayMap();
}

void DrumMapWin::showRow(int row)
{
    // A byte value of 40 or more gives an empty name up to 99 in `shownName`, then the number
    // itself.
    const int sound = CNtMapModule::DrumNoteMap[size_t(row)];
    const QString name = QString::fromLatin1(Sml.shownName(sound));
    SamList->item(row, 2)->setText(name);
    SamList->item(row, 2)->setToolTip(name);
    SamList->item(row, 3)->setText(QString::number(sound));
}

void DrumMapWin::DisplayMap()
{
    for (int row = 0; row < 128; ++row)
        showRow(row);
}

void DrumMapWin::selectNoteRow(int note)
{
    // Notes outside 0..127 have no row, and the selection stays as it was.
    if (note < 0 || note > 127)
        return;
    SamList->selectRow(note);
    SamList->scrollToItem(SamList->item(note, 0));
}

void DrumMapWin::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Learn mode follows the focus: on only while this window is the active one.
    Key_Piano_Module::LearnNote = isActiveWindow();
    // The map may have changed while the window was inactive, so all 128 rows are redrawn.
    if (Key_Piano_Module::LearnNote)
        DisplayMap();
}

void DrumMapWin::closeEvent(QCloseEvent* event)
{
    Key_Piano_Module::LearnNote = false;
    // The edited map goes back into the string form that the settings file keeps.
    Key_Piano_Module::SaveDMString();
    QMainWindow::closeEvent(event);
}

void DrumMapWin::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (SamList && centralWidget())
        SamList->resize(SamList->width(), listHeight(centralWidget()->height()));
}
