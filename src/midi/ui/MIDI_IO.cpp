// The setup window's controls, creation and closing.
#include "midi/ui/MIDI_IO.h"

#include "app/App.h"
#include "app/ui/DefaultButton.h"

#include "app/ui/DocumentWindow.h"
#include "app/ui/QuitKey.h"
#include "platform/ui/KeyCodesMBS.h"
#include "protocol/A____A.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

QFont sizedFont(int px)
{
    QFont f = QApplication::font();
    f.setPixelSize(px);
    return f;
}

QTreeWidget* portList(QWidget* parent, const QRect& geometry, const QString& heading)
{
    auto* list = new QTreeWidget(parent);
    list->setGeometry(geometry);
    list->setFont(sizedFont(12));
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral(" "), heading});
    list->setColumnWidth(0, 20);
    // The name column ends at the scroll bar (not 300 pixels on, under it and
    // past the list): a longer name ends in "..." there, whole in its tool tip.
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setDragEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows stay in port order: a row's index is its port's number.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(false);
    list->header()->setSectionsMovable(false);
    list->header()->setMinimumSectionSize(20);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return list;
}

QCheckBox* box(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* b = new QCheckBox(caption, parent);
    b->setGeometry(geometry);
    b->setFont(sizedFont(11));
    return b;
}

QPushButton* button(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(geometry);
    b->setFont(sizedFont(12));
    return b;
}

QLabel* hiddenLabel(QWidget* parent, const QRect& geometry)
{
    auto* l = new QLabel(QStringLiteral("-"), parent);
    l->setGeometry(geometry);
    l->setFont(sizedFont(10));
    l->hide();
    return l;
}

} // namespace

void MIDI_IO::registerView()
{
    MidiIOSlot::setFactory([]() -> MidiIOView* { return instance(); });
}

MIDI_IO* MIDI_IO::instance()
{
    if (auto* v = dynamic_cast<MIDI_IO*>(MidiIOSlot::peek()))
        return v;
    return new MIDI_IO;
}

MIDI_IO::MIDI_IO()
{
    DocumentWindow::install(this);
    setWindowTitle(QStringLiteral("Midi Setup"));
    QuitKey::install(this);
    setFixedSize(589, 293);
    buildControls();

    // Open handlers of the controls, then the window's.
    SysChk_Open();
    Stat_Open();
    RealCheck_Open();
    Event_Open();

    connectHandlers();
    MidiIOSlot::set(this);
}

MIDI_IO::~MIDI_IO()
{
    MidiIOSlot::clear(this);
}

void MIDI_IO::buildControls()
{
    // The group box first, so the controls it frames lie above it. It has no
    // title: one would push its top line down through the first check box.
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(5, 134, 568, 119);
    Frame1->setFont(sizedFont(12));

    // As wide as the window: the Audio MIDI Setup notice is 544 pixels long
    // in this system font.
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(5, 5, 579, 14);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setFont(sizedFont(12));
    QPalette pal = Stat->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Stat->setPalette(pal);

    cbi = portList(this, QRect(5, 24, 269, 86), QStringLiteral("MIDI IN PORT"));
    cbi->setObjectName(QStringLiteral("cbi"));
    Cbo = portList(this, QRect(303, 24, 270, 86), QStringLiteral("MIDI OUT PORT "));
    Cbo->setObjectName(QStringLiteral("Cbo"));
    // Inside the group box's frame, not over its left line.
    cbk = portList(this, QRect(12, 154, 270, 86), QStringLiteral("MIDI IN (Midi Controller) "));
    cbk->setObjectName(QStringLiteral("cbk"));

    ChKbd = box(this, QStringLiteral("Activate Midi Controller port"), QRect(303, 146, 230, 15));
    ChKbd->setToolTip(ChKbd->text());
    MidiClock1 = box(this, QStringLiteral("Enable Midi Clock Thru to Midi Out"), QRect(303, 165, 230, 20));
    SysChk = box(this, QStringLiteral("Use Sysex parameter messages"), QRect(305, 209, 266, 20));

    Gtt = button(this, QStringLiteral("Poll"), QRect(384, 265, 69, 22));
    Gtt->setToolTip(QStringLiteral("Request Vexoratarq Device ID"));
    Gtt->setAutoDefault(false);
    Welcl = button(this, QStringLiteral("OK"), QRect(477, 265, 69, 22));
    DefaultButton::install(Welcl);

    // Outside the window's edges: the user does not see these.
    RealCheck = box(this, QStringLiteral("Enable editor's controls real time update."), QRect(616, 187, 266, 20));
    RealCheck->setObjectName(QStringLiteral("RealCheck"));
    CheckMS = box(this, QStringLiteral("Activate CC Mapping"), QRect(616, 267, 230, 19));
    CheckMS->setObjectName(QStringLiteral("CheckMS"));
    StatIn = hiddenLabel(this, QRect(150, 336, 246, 12));
    StatOut = hiddenLabel(this, QRect(150, 349, 252, 12));
    StatK = hiddenLabel(this, QRect(150, 362, 252, 12));

    WinMidiTimer = new QTimer(this);
    WinMidiTimer->setInterval(100);
    TimerNote = new QTimer(this);
    TimerNote->setInterval(10);
    keymbs = new KeyCodesMBS(this);
}

void MIDI_IO::connectHandlers()
{
    connect(ChKbd, &QCheckBox::toggled, this, &MIDI_IO::ChKbd_Action);
    connect(cbk, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::cbk_Change);
    connect(MidiClock1, &QCheckBox::toggled, this, &MIDI_IO::MidiClock1_Action);
    connect(SysChk, &QCheckBox::toggled, this, &MIDI_IO::SysChk_Action);
    connect(Welcl, &QPushButton::clicked, this, &MIDI_IO::Welcl_Action);
    connect(Gtt, &QPushButton::clicked, this, &MIDI_IO::Gtt_Action);
    connect(cbi, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::cbi_Change);
    connect(Cbo, &QTreeWidget::itemSelectionChanged, this, &MIDI_IO::Cbo_Change);
    connect(CheckMS, &QCheckBox::toggled, this, &MIDI_IO::CheckMS_Action);
    connect(WinMidiTimer, &QTimer::timeout, this, &MIDI_IO::WinMidiTimer_Action);
    connect(TimerNote, &QTimer::timeout, this, &MIDI_IO::TimerNote_Action);
    connect(RealCheck, &QCheckBox::toggled, this, &MIDI_IO::RealCheck_Action);
}

void MIDI_IO::showWindow()
{
    show();
    raise();
    activateWindow();
}

void MIDI_IO::setStat(const QByteArray& text)
{
    Stat->setText(QString::fromLatin1(text));
}

void MIDI_IO::startWinMidiTimer()
{
    WinMidiTimer->start();
}

void MIDI_IO::Stat_Open()
{
    if (A____A::MacX)
        Stat->setText(QStringLiteral(
            "Important: Some Midi Interfaces require device connections in the Utilities/AudioMidiSetup"));
}

void MIDI_IO::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    // On the Windows back end the window (and its MIDI idle tick) stays; it
    // only hides, unless the application is quitting.
    if (!App::Quitting && !QCoreApplication::closingDown() && !A____A::MacX) {
        event->ignore();
        hide();
        return;
    }
    event->accept();
    deleteLater();
}

void MIDI_IO::keyPressEvent(QKeyEvent* event)
{
    // OK is the default button.
    if (DefaultButton::pressOnReturn(event, Welcl))
        return;
    QWidget::keyPressEvent(event);
}
