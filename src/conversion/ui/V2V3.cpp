#include "conversion/ui/V2V3.h"

#include "app/App.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/ListCellDelegate.h"
#include "app/ui/ListLeftEdge.h"
#include "app/ui/OwnShortcuts.h"
#include "app/ui/QuitKey.h"
#include "app/ui/SendingListGuard.h"
#include "app/ui/UiFont.h"
#include "conversion/V2V3Module.h"
#include "editor/ui/LMain.h"
#include "app/ui/NameCell.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

namespace {

const char* const SaverName = "converter backups";

struct ButtonSpec {
    QPushButton* V2V3::*member;
    QRect at;
    const char* caption;
    const char* tip;
};

const ButtonSpec kButtons[] = {
    {&V2V3::PushButton1, {10, 4, 178, 22}, "Receive V2 Data", nullptr},
    {&V2V3::PushButton2, {10, 34, 178, 22}, "Load V2 Data from file", nullptr},
    {&V2V3::PushButton10, {10, 64, 178, 22}, "Save V2 Data As...", nullptr},
    {&V2V3::PushButton3, {206, 131, 124, 22}, "Convert >>>", nullptr},
    {&V2V3::PushButton5, {214, 175, 95, 22}, "Test V2->V3", nullptr},
    {&V2V3::PushButton4, {206, 342, 124, 22}, "Convert >>>", nullptr},
    {&V2V3::PushButton8, {342, 4, 178, 22}, "Transmit V3 Data", "Transmit V3 User Data (Presets and Drumbeats)"},
    {&V2V3::PushButton9, {342, 34, 178, 22}, "Load V3 Data from file", nullptr},
    {&V2V3::PushButton7, {342, 64, 178, 22}, "Save V3 Data As...", nullptr},
};

// The font with its letters set closer, a twentieth of a pixel at a time,
// until text fits in width; its size and letter shapes stay.
QFont tightenedToFit(QFont font, const QString& text, int width)
{
    for (int step = 1; step <= 20 && QFontMetrics(font).horizontalAdvance(text) > width; ++step)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.05 * step);
    return font;
}

} // namespace

V2V3* V2V3::create()
{
    auto* w = new V2V3;
    V2V3Slot::set(w);
    // A new window shows what the backups hold, nothing left from before.
    V2V3Module::Rows.fill(0);
    // The window shows from its creation, with the backups restored.
    w->show();
    V2V3Module::restoreBackups();
    return w;
}

void V2V3::registerView()
{
    V2V3Slot::setFactory([]() -> V2V3View* { return create(); });
}

V2V3::V2V3() : QMainWindow(LMain::existing())
{
    DocumentWindow::install(this);
    setWindowTitle(QStringLiteral("V2 -> V3 Conversion"));
    QuitKey::install(this);
    buildMenu();
    buildControls();
    // The content is 534 x 510 under the menu bar.
    setFixedSize(534, 510 + menuBar()->sizeHint().height());
    App::addQuitSaver(SaverName, [] { V2V3Module::writeBackups(); });
}

V2V3::~V2V3()
{
    V2V3Slot::clear(this);
}

void V2V3::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuV2V3"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    const auto item = [](QMenu* m, const char* name, const char* text, auto fn) {
        QAction* a = m->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, m, fn);
    };
    item(file, "FileLoadV2Datafromfile", "Load V2 Data", V2V3Commands::LoadV2Data);
    item(file, "FileSaveV2DataAs", "Save V2 Data As...", V2V3Commands::SaveV2Data);
    file->addSeparator()->setObjectName(QStringLiteral("UntitledSeparator"));
    item(file, "FileLoadV3Datafromfile", "Load V3 Data", V2V3Commands::LoadV3Data);
    item(file, "FileSaveV3UserData", "Save V3 Data As...", V2V3Commands::SaveV3Data);
    file->addSeparator()->setObjectName(QStringLiteral("UntitledSeparator0"));
    item(file, "FileExit", "Exit", [this] { FileExit(); });
    QMenu* midi = bar->addMenu(QStringLiteral("Midi"));
    midi->setObjectName(QStringLiteral("MidiMenu"));
    item(midi, "MidiTransmitV3UserData", "Transmit V3 Data", [this] { PushButton8_Action(); });
    item(midi, "MidiReceiveV2USERBank", "Receive V2 Data", V2V3Commands::ReceiveV2);
    // No item has a key yet; should one get a key the main bar binds too,
    // it is answered here rather than by neither bar.
    OwnShortcuts::install(this, bar);
}

QTreeWidget* V2V3::makeList(List l, const QRect& at, bool multiple, const char* second)
{
    auto* t = new QTreeWidget(centralWidget());
    t->setGeometry(at);
    t->setColumnCount(3);
    t->setHeaderLabels({QStringLiteral("No."), QString::fromLatin1(second), QString()});
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setSortingEnabled(false);
    t->setObjectName(QString::fromLatin1(l == PrGridV2   ? "PrGridV2"
                                         : l == DrGridV2 ? "DrGridV2"
                                         : l == PrGridV3 ? "PrGridV3"
                                                         : "DrGridV3"));
    // The name column is wider than the list: a click must not scroll the
    // numbers out of sight.
    ListLeftEdge::keep(t);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    t->setDragEnabled(false);
    t->setFont(UiFont::system(12));
    t->header()->setSectionsClickable(false);
    t->header()->setSectionResizeMode(QHeaderView::Fixed);
    t->header()->setStretchLastSection(false);
    t->setColumnWidth(0, 30);
    t->setColumnWidth(1, 200);
    t->setColumnWidth(2, 0);
    // Black below the last row too, as the cells are.
    QPalette pal = t->palette();
    pal.setColor(QPalette::Base, Qt::black);
    t->setPalette(pal);
    auto* d = new ListCellDelegate(t);
    d->setCellBack(Qt::black);
    d->setCellText(l == PrGridV2 || l == PrGridV3 ? QColor(0, 255, 255) : QColor(0, 255, 0));
    t->setItemDelegate(d);
    m_lists[size_t(l)] = t;
    return t;
}

void V2V3::buildControls()
{
    setCentralWidget(new QWidget(this));
    QWidget* c = centralWidget();
    for (const auto& b : kButtons) {
        auto* p = new QPushButton(QString::fromLatin1(b.caption), c);
        p->setGeometry(b.at);
        p->setFont(UiFont::system(12));
        p->setAutoDefault(false);
        if (b.tip)
            p->setToolTip(QString::fromLatin1(b.tip));
        this->*b.member = p;
    }
    PushButton5->hide();
    connect(PushButton1, &QPushButton::clicked, this, V2V3Commands::ReceiveV2);
    connect(PushButton2, &QPushButton::clicked, this, V2V3Commands::LoadV2Data);
    connect(PushButton10, &QPushButton::clicked, this, V2V3Commands::SaveV2Data);
    connect(PushButton3, &QPushButton::clicked, this, V2V3Module::PresetRun);
    connect(PushButton4, &QPushButton::clicked, this, V2V3Module::DrumRun);
    connect(PushButton5, &QPushButton::clicked, this, &V2V3::TestV2V3);
    connect(PushButton8, &QPushButton::clicked, this, &V2V3::PushButton8_Action);
    connect(PushButton9, &QPushButton::clicked, this, V2V3Commands::LoadV3Data);
    connect(PushButton7, &QPushButton::clicked, this, V2V3Commands::SaveV3Data);
    // A main window has no default button: Return receives, as the default would.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        connect(s, &QShortcut::activated, this, V2V3Commands::ReceiveV2);
    }

    CB1 = new QCheckBox(QStringLiteral("Auto send"), c);
    CB1->setGeometry(369, 91, 124, 20);
    CB1->setFont(UiFont::system(12));
    CB1->setToolTip(QStringLiteral("If enabled, a selected  V3  Preset will be automaticaly send to V3"));

    makeList(PrGridV2, {10, 131, 184, 174}, true, "Preset")
        ->setToolTip(QStringLiteral("Double Click to display Preset property"));
    makeList(DrGridV2, {10, 342, 184, 158}, true, " Drum Beat");
    makeList(PrGridV3, {342, 131, 184, 174}, false, "Preset")->setToolTip(QStringLiteral("Click to copy, send or write"));
    makeList(DrGridV3, {342, 342, 184, 158}, false, " Drum Beat");

    // Each caption stands over its list, from the list's left edge to its
    // right one. This platform's font sets the drum-beat captions wider than
    // their lists (189 and 195 pixels against 184); such a caption has its
    // letters set just close enough to fit rather than moved or run to the
    // window's edge.
    const struct {
        List below;
        int top;
        const char* text;
    } captions[4] = {{PrGridV2, 110, "Vexoratarq 2 Preset User Bank"},
                     {PrGridV3, 110, "Converted Vexoratarq 3 Presets"},
                     {DrGridV2, 318, "Vexoratarq 2 Drumbeat User Bank"},
                     {DrGridV3, 317, "Converted Vexoratarq 3 Drumbeats"}};
    for (int i = 0; i < 4; ++i) {
        const QRect under = list(captions[i].below)->geometry();
        const QString text = QString::fromLatin1(captions[i].text);
        auto* l = new QLabel(text, c);
        l->setGeometry(under.left(), captions[i].top, under.width(), 20);
        l->setFont(tightenedToFit(UiFont::system(11), text, under.width()));
        StaticText[size_t(i)] = l;
    }

    connect(list(PrGridV2), &QTreeWidget::itemDoubleClicked, this, [this] { TestV2V3(); });
    connect(list(DrGridV3), &QTreeWidget::itemSelectionChanged, this, &V2V3::DrGridV3_Change);
    // The window has no key handler: a typed letter does nothing in any
    // list (no search, no key command). The converted lists send on
    // selection, so a right-click there opens their menu and selects nothing;
    // the generation-2 lists have no menu and select nothing on it either.
    for (List l : {PrGridV3, DrGridV3}) {
        QTreeWidget* t = list(l);
        t->viewport()->installEventFilter(this);
        SendingListGuard::install(
            t,
            [this, l](int row, const QPoint&) {
                if (l == PrGridV3)
                    PrGridV3_CellClick(row);
                else
                    DrGridV3_CellClick(row);
            },
            nullptr);
    }
    for (List l : {PrGridV2, DrGridV2})
        SendingListGuard::install(list(l), nullptr, nullptr);
}

void V2V3::clearList(List l)
{
    list(l)->clear();
}

void V2V3::appendRow(List l, const QByteArray& number)
{
    auto* item = new QTreeWidgetItem(list(l));
    item->setText(0, QString::fromLatin1(number));
}

void V2V3::setName(List l, int row, const QByteArray& name)
{
    if (QTreeWidgetItem* item = list(l)->topLevelItem(row))
        NameCell::set(item, 1, name);
}

void V2V3::showWindow()
{
    show();
    raise();
    activateWindow();
}

int V2V3::selectedRow(List l) const
{
    int best = -1;
    for (QTreeWidgetItem* item : list(l)->selectedItems()) {
        const int r = list(l)->indexOfTopLevelItem(item);
        if (best < 0 || r < best)
            best = r;
    }
    return best;
}

void V2V3::FileExit()
{
    close();
}

void V2V3::closeEvent(QCloseEvent* event)
{
    // Never refused, also at quit: the backups are written and the window goes.
    QMainWindow::closeEvent(event);
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    V2V3Module::writeBackups();
    App::removeQuitSaver(SaverName);
    V2V3Slot::clear(this);
    deleteLater();
}
