/*
 * Builds the OS update dialog around m_run, an OsUpdateRun that cuts A____A::SYSEXSTR into
 * messages and sends them, reporting back through setStat and setStart. Every warning kind gets a
 * label parked outside the window; Event_Open moves the one matching m_run.warning() to (10, 65),
 * and shownWarning finds it again by that position. ShowModal shows the dialog only after
 * Event_Open succeeds. On close, m_run chooses whether the window waits, stays alive, or clears
 * M_UPSlot and is deleted.
 */
#include "bank/ui/M_UP.h"

#include "app/ui/UiFont.h"
#include "bank/ui/TransferOwner.h"
#include "protocol/A____A.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

using W = OsUpdateFile::Warning;

// Ties a warning kind to its parked rectangle and its object name.
struct Parked {
    W kind;
    QRect where;
    const char* name;
};

// Parked outside the window; the fitting one is moved in.
const Parked kParked[] = {
    {W::O, {0, 248, 461, 123}, "WarningTextO"},    {W::OP, {557, -44, 461, 148}, "WarningTextOP"},
    {W::OPD, {557, 108, 461, 148}, "WarningTextOPD"}, {W::D, {10, 374, 461, 123}, "WarningTextD"},
    {W::P, {498, 337, 461, 123}, "WarningTextP"},
};

} // namespace

M_UP::M_UP(QWidget* parent) : QDialog(parent), m_run(*this)
{
    setWindowTitle(QStringLiteral("Vexoratarq III OS Update"));
    // A dialog with close and minimise buttons; the transfer may take a while.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedSize(481, 222);
    setFont(UiFont::system(12));

    // From the warning's left edge to the window's right edge less the same
    // margin: the longest countdown text, the power warning included, is 448
    // pixels in this system font.
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(10, 13, 461, 15);

    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(277, 37, 75, 22);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &M_UP::PushButton1_Action);

    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(364, 37, 75, 22);
    StartCom->setDefault(true);
    connect(StartCom, &QPushButton::clicked, this, &M_UP::StartCom_Action);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    // At x 483 the slider lies past the window's 481-pixel width and is out of view, as StatP is
    // at x 517; packet sizes run from 16 to 200000 and start at 256.
    HScroll1->setGeometry(483, 308, 120, 17);
    HScroll1->setRange(16, 200000);
    HScroll1->setValue(256);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(20);
    HScroll1->setTracking(true);
    connect(HScroll1, &QScrollBar::valueChanged, this, &M_UP::HScroll1_ValueChanged);

    StatP = new QLabel(QStringLiteral("-"), this);
    StatP->setObjectName(QStringLiteral("StatP"));
    StatP->setGeometry(517, 248, 281, 15);

    for (const auto& p : kParked) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(p.name));
        l->setGeometry(p.where);
        l->setFont(UiFont::named(QStringLiteral("Arial"), 11));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The texts break their lines with carriage returns.
        l->setText(OsUpdateFile::warningText(p.kind).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        // Each entry of kParked gets one label, stored under its kind.
        WarningText[p.kind] = l;
    }
    M_UPSlot::set(this);
}

M_UP::~M_UP()
{
    M_UPSlot::clear(this);
}

void M_UP::registerView()
{
    M_UPSlot::setFactory([]() -> M_UPView* { return new M_UP(TransferOwner::window()); });
}

void M_UP::ShowModal()
{
    if (!Event_Open())
        return;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

bool M_UP::Event_Open()
{
    if (!m_run.open(A____A::SYSEXSTR))
        return false;
    setStat(m_run.loadedStat());
    StatP->setText(QStringLiteral("Packet size ") + QString::number(m_run.PackSize));
    const auto w = m_run.warning();
    // A kind without a label leaves every label parked, and shownWarning then returns nullptr.
    if (WarningText.count(w))
        WarningText[w]->move(10, 65);
    return true;
}

QLabel* M_UP::shownWarning() const
{
    // The search goes by position, so only a label moved to exactly (10, 65) counts, and the first
    // one in map order wins.
    for (const auto& [kind, label] : WarningText)
        if (label->pos() == QPoint(10, 65))
            return label;
    return nullptr;
}

void M_UP::StartCom_Action()
{
    // Start and the packet size are locked for the run; Cancel is hidden, with its caption already
    // changed to Exit.
    StartCom->setEnabled(false);
    HScroll1->setEnabled(false);
    PushButton1->hide();
    PushButton1->setText(QStringLiteral("Exit"));
    m_run.Start();
}

void M_UP::PushButton1_Action()
{
    // Update mode ends before the window closes, so a later activation of the Transmit dialog
    // shows its bank controls again.
    A____A::Update_ON = 0;
    close();
}

void M_UP::HScroll1_ValueChanged(int value)
{
    // Read by m_run; the slider is disabled on Start, so the size is fixed once sending begins.
    m_run.PackSize = value;
    StatP->setText(QStringLiteral("Packet size ") + QString::number(value));
}

void M_UP::setStat(const QByteArray& text)
{
    Stat->setText(QString::fromLatin1(text));
}

void M_UP::setStart(const QString& caption, bool enabled)
{
    StartCom->setText(caption);
    StartCom->setEnabled(enabled);
}

void M_UP::closeWindow()
{
    close();
}

void M_UP::closeEvent(QCloseEvent* event)
{
    // Wait keeps the window open; Done accepts the close but keeps the dialog and its M_UPSlot
    // entry; any other answer clears the slot and deletes the dialog after the current handler
    // returns.
    const OsUpdateRun::Closing closing = m_run.close();
    if (closing == OsUpdateRun::Closing::Wait) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event); // not QDialog's: it would reject, and reject closes
    if (closing == OsUpdateRun::Closing::Done)
        return;
    M_UPSlot::clear(this);
    deleteLater();
}
