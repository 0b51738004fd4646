/*
 * The controller-map editor window. There is only one at a time, found through `CntSetupSlot`. The
 * constructor builds the menu, the check box and the grid, registers the window, adds a quit saver
 * and then loads and shows the default map through `Event_Open`. Every close writes the default
 * file and, through `WA_DeleteOnClose`, deletes the window; the destructor then drops the saver
 * and clears the slot, so `existing()` gives null again. The grid mirrors the `CNtMapModule`
 * arrays, and the check box mirrors `Midi_Module::CCMapActive`.
 */
#include "mapping/ui/CntSetup.h"

#include "app/App.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/ListLeftEdge.h"
#include "app/ui/OwnShortcuts.h"
#include "app/ui/QuitKey.h"
#include "app/TickTimer.h"
#include "editor/ui/LMain.h"
#include "mapping/CNtMapModule.h"
#include "mapping/CntMapFile.h"
#include "midi/Midi_ModuleState.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTableWidget>

namespace {

const char* const kSaverName = "CntSetup";
const QColor kCell(0xFE, 0xF5, 0xD8);
const QColor kText(0x3D, 0x3D, 0x3D);

QFont sized(int px)
{
    QFont f = QApplication::font();
    f.setPixelSize(px);
    return f;
}

} // namespace

CntSetup* CntSetup::existing()
{
    // The cast gives null when the slot is empty or holds some other kind of view.
    return dynamic_cast<CntSetup*>(CntSetupSlot::peek());
}

CntSetup* CntSetup::instance()
{
    if (CntSetup* w = existing())
        return w;
    // A new window starts hidden; its constructor puts it into the slot.
    return new CntSetup;
}

void CntSetup::showWindow()
{
    CntSetup* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
}

void CntSetup::registerView()
{
    // Other code can then make the editor through the slot without showing it.
    CntSetupSlot::setFactory([]() -> CntSetupView* { return instance(); });
}

QString CntSetup::defaultFile()
{
    return CntMapFile::defaultFile();
}

CntSetup::CntSetup()
    : QMainWindow(LMain::existing())
{
    DocumentWindow::install(this);
    // Its bar has no Quit: the key quits, and the quit writes the map.
    QuitKey::install(this);
    // Closing deletes the window, so each reopening builds it anew and reloads the default file.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Continuous Controllers Mapping "));
    buildMenu();
    auto* body = new QWidget(this);
    setCentralWidget(body);
    Check1 = new QCheckBox(QStringLiteral("Activate CC Mapping"), body);
    Check1->setGeometry(9, 0, 191, 19);
    Check1->setFont(sized(12));
    Check1->setFocusPolicy(Qt::NoFocus);
    // The flag changes as soon as the box is clicked; no save is needed for it.
    connect(Check1, &QCheckBox::toggled, this, &CntSetup::Check1_Action);
    buildGrid();

    TimerCH = TickTimer::create();
    // `PrGrid_Click` starts this timer for the channel column; each tick opens the channel pop-up.
    TimerCH->onTick = [this] { Pop_Menu(); };

    // The size limits add the menu bar's height, so the body gets 64..533 pixels.
    const int bar = CntSetupMenu->sizeHint().height();
    setMinimumSize(kWidth, 64 + bar);
    setMaximumSize(kWidth, kMaxHeight + bar);
    resize(kWidth, kMaxHeight + bar);
    // Registered before the quit saver and `Event_Open`, which both find the window through the
    // slot.
    CntSetupSlot::set(this);
    // Qt's quit closes only what is shown: a hidden editor still writes its file.
    App::addQuitSaver(kSaverName, [] {
        if (CntSetup* w = existing())
            w->SaveCnt(defaultFile());
    });
    // Runs last, once the grid exists to show the loaded map.
    Event_Open();
}

CntSetup::~CntSetup()
{
    App::removeQuitSaver(kSaverName);
    CntSetupSlot::clear(this);
}

void CntSetup::buildMenu()
{
    CntSetupMenu = new QMenuBar(this);
    setMenuBar(CntSetupMenu);
    QMenu* file = CntSetupMenu->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    const struct {
        const char* name;
        const char* caption;
        int k;
    } items[] = {{"FileNew", "New CC Map", 2}, {"FileLoad", "Load CC Map", 0}, {"FileSave", "Save CC Map", 1}};
    for (const auto& it : items) {
        QAction* a = file->addAction(QString::fromLatin1(it.caption));
        a->setObjectName(QString::fromLatin1(it.name));
        const int k = it.k;
        // `k` is copied into the lambda; the loop variable itself does not outlive the loop.
        connect(a, &QAction::triggered, this, [this, k] { mnuF_Click(k); });
    }
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("FileClosr"));
    // `WindowShortcut` limits Ctrl+W to this window, so it cannot close another one.
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    OwnShortcuts::install(this, CntSetupMenu);
}

void CntSetup::buildGrid()
{
    // Rows are added in `Event_Open`, after the file has been read.
    PrGrid = new QTableWidget(0, 8, centralWidget());
    PrGrid->move(1, 22);
    PrGrid->setFont(sized(12));
    PrGrid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Controller No."), QStringLiteral("Chn"),
                                       QStringLiteral("Parameter "), QStringLiteral("Parameter 2"),
                                       QStringLiteral("Parameter 3"), QStringLiteral("Parameter 4"),
                                       QStringLiteral("On/Off")});
    PrGrid->verticalHeader()->hide();
    PrGrid->verticalHeader()->setDefaultSectionSize(17);
    PrGrid->setWordWrap(false);
    PrGrid->horizontalHeader()->setStretchLastSection(true);
    PrGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PrGrid->horizontalHeader()->setHighlightSections(false);
    PrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The columns reach under the scroll bar: a click must not scroll the
    // numbers out of sight.
    ListLeftEdge::keep(PrGrid);
    // The laid-out widths (34, 140, 34, 140 and 50) add up to more than the
    // 389 pixels beside the scroll bar, which put "On/Off" under it. Here the
    // number columns give up what their texts do not need and "On/Off" takes
    // the rest; a controller or target name longer than its column ends in
    // "...", whole in its tool tip.
    const int widths[8] = {30, 130, 34, 148, 0, 0, 0, 47};
    for (int c = 0; c < 8; ++c) {
        PrGrid->setColumnWidth(c, widths[c]);
        // Parameters 2..4 are hidden but `Display_cnt` still writes them, so their values remain
        // in the items.
        PrGrid->setColumnHidden(c, widths[c] == 0); // filled all the same
    }
    // Cells on cream; the selected row's text black, the others dark grey.
    QPalette pal = PrGrid->palette();
    pal.setColor(QPalette::Base, kCell);
    pal.setColor(QPalette::Text, kText);
    pal.setColor(QPalette::HighlightedText, Qt::black);
    PrGrid->setPalette(pal);
    connect(PrGrid, &QTableWidget::cellClicked, this, &CntSetup::PrGrid_Click);
}

void CntSetup::Event_Open()
{
    // The grid has no rows yet: the map is shown once they are made.
    CntMapFile::openDefault();
    // 36 rows, one for each record 0..35.
    PrGrid->setRowCount(36);
    for (int r = 0; r < 36; ++r)
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem;
            item->setBackground(kCell);
            PrGrid->setItem(r, c, item);
        }
    // Text goes into the items made above; `setCell` skips any cell without an item.
    Display_cnt();
    fitGrid();
}

void CntSetup::setCell(int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = PrGrid->item(row, column)) {
        item->setText(text);
        // The trimmed tip turns "     -" into "-" and drops the trailing space of a controller
        // outside the table.
        item->setToolTip(text.trimmed());
    }
}

void CntSetup::Display_cnt()
{
    for (int r = 0; r < PrGrid->rowCount() && r < 36; ++r) {
        const size_t i = size_t(r);
        // Row 0 shows "001": the number is one more than the record index.
        setCell(r, 0, QString::number(r + 1).rightJustified(3, u'0'));
        setCell(r, 1, controllerText(CNtMapModule::CCMapNo[i]));
        setCell(r, 2, channelText(CNtMapModule::CCMapCh[i]));
        for (size_t k = 0; k < 4; ++k)
            setCell(r, 3 + int(k), targetText(CNtMapModule::CCMapPar[k][i]));
        setCell(r, 7, onText(CNtMapModule::CCMapOn[i]));
    }
}

void CntSetup::fitGrid()
{
    if (!PrGrid || !centralWidget())
        return;
    // The grid starts at (1, 22), under the check box, so it gives up 2 pixels of width and 23 of
    // height.
    PrGrid->resize(qMax(0, width() - 2), qMax(0, centralWidget()->height() - 22 - 1));
}

void CntSetup::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitGrid();
}

void CntSetup::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The flag can change while this window is inactive, so the box reads it again on each
    // activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Check1->setChecked(Midi_Module::CCMapActive);
}

void CntSetup::closeEvent(QCloseEvent* event)
{
    // Every close writes the default file, whichever way the window is closed.
    SaveCnt(defaultFile());
    QMainWindow::closeEvent(event);
}

void CntSetup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CntSetup::setCheck1(bool on)
{
    Check1->setChecked(on);
    Check1_Action(on);
}

void CntSetup::Check1_Action(bool on)
{
    Midi_Module::CCMapActive = on;
}
