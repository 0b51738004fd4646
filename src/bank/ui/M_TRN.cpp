/*
 * Builds the Transmit dialog around m_tx, a BankTransmit that does the sending and reports back
 * through the TransferPanel methods here. The dialog registers itself in M_TRNSlot from
 * construction until it closes or is destroyed, and registerView's factory makes a new one over
 * TransferOwner::window(). Each activation reads A____A again: with Update_ON above zero only
 * Start is offered, and otherwise the pause slider edits A____A::TimeIntTP for bank kinds. Closing
 * waits while an update message is being sent, then closes m_tx once and deletes the dialog.
 */
#include "bank/ui/M_TRN.h"

#include "app/ui/ElidingLabel.h"
#include "app/ui/UiFont.h"
#include "bank/ui/TransferOwner.h"
#include "editor/LMainView.h"
#include "protocol/A____A.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace {

bool bankKind(int type)
{
    // True for types 1 to 4 and 7; for any other type the slider leaves TimeIntTP alone and its
    // label shows "0 mS".
    return type == 7 || (type >= 1 && type <= 4);
}

} // namespace

M_TRN::M_TRN(QWidget* parent) : QDialog(parent), m_tx(*this)
{
    setWindowTitle(QStringLiteral("Transmit"));
    setFixedSize(395, 99);
    setFont(UiFont::system(12));

    PBar = new QProgressBar(this);
    PBar->setGeometry(12, 8, 371, 12);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);

    // As wide as the progress bar: "Transmitting Drum Beat: 199  " and a
    // 24-letter name need 344 pixels in this system font; a longer name ends
    // in "..." and shows whole in the tool tip.
    Stat = new ElidingLabel(QStringLiteral("-"), this);
    Stat->setElideMode(Qt::ElideRight);
    Stat->setGeometry(11, 25, 372, 15);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setGeometry(12, 73, 111, 15);
    HScroll1->setRange(0, 100);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(20);
    HScroll1->setTracking(true);
    connect(HScroll1, &QScrollBar::valueChanged, this, &M_TRN::HScroll1_ValueChanged);

    SSPanel1 = new QLabel(QStringLiteral("-"), this);
    SSPanel1->setGeometry(135, 73, 78, 17);

    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(214, 70, 75, 20);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &M_TRN::PushButton1_Action);

    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(300, 70, 75, 20);
    StartCom->setDefault(true);
    connect(StartCom, &QPushButton::clicked, this, &M_TRN::StartCom_Action);
    M_TRNSlot::set(this);
}

M_TRN::~M_TRN()
{
    M_TRNSlot::clear(this);
}

void M_TRN::registerView()
{
    M_TRNSlot::setFactory([]() -> M_TRNView* { return new M_TRN(TransferOwner::window()); });
}

void M_TRN::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    Event_Activate();
}

void M_TRN::Event_Activate()
{
    if (auto* m = LMainSlot::peek())
        m->ParameterSensing(false);
    // In update mode the pause slider, its label and the bar are hidden and Start is enabled, and
    // none of the intervals below is touched.
    if (A____A::Update_ON > 0) {
        HScroll1->hide();
        SSPanel1->hide();
        PBar->hide();
        StartCom->setEnabled(true);
        return;
    }
    HScroll1->show();
    SSPanel1->show();
    PBar->show();
    // Each of the four intervals is raised to at least 1, so a stored 0 or a negative value
    // becomes 1.
    for (int* v : {&A____A::TimeIntTP, &A____A::TimeIntTW, &A____A::TimeIntTC, &A____A::TimeIntTE})
        *v = qMax(*v, 1);
    if (bankKind(A____A::Receive_TYPE)) {
        const int v = qBound(0, A____A::TimeIntTP, 100);
        // An unchanged value emits no valueChanged, so the handler is called by hand to refresh
        // the label; a stored 150 is clamped and shows as 100.
        if (HScroll1->value() == v)
            HScroll1_ValueChanged(v);
        else
            HScroll1->setValue(v);
    }
}

void M_TRN::HScroll1_ValueChanged(int value)
{
    // Non-bank kinds show "0 mS" whatever the slider holds; for a bank kind a value of 30 stores
    // TimeIntTP = 30 and shows "300 mS".
    int v = 0;
    if (bankKind(A____A::Receive_TYPE)) {
        A____A::TimeIntTP = value;
        v = value;
    }
    SSPanel1->setText(QString::number(v * 10) + QStringLiteral(" mS"));
}

void M_TRN::StartCom_Action()
{
    // Start doubles as Retry while m_tx is stalled.
    if (m_tx.stalled())
        m_tx.Retry();
    else
        m_tx.Start();
}

void M_TRN::PushButton1_Action()
{
    close();
}

void M_TRN::TransmitVxt()
{
    // Both paths end in m_tx.TransmitVxt(); V3A only decides whether the call goes through
    // TransmitVxtV3.
    if (m_tx.V3A) {
        TransmitVxtV3();
        return;
    }
    m_tx.TransmitVxt();
}

void M_TRN::TransmitVxtV3()
{
    m_tx.TransmitVxt();
}

void M_TRN::setStat(const QByteArray& text)
{
    Stat->setText(QString::fromLatin1(text));
}

void M_TRN::setProgress(int value, int maximum)
{
    PBar->setMaximum(maximum);
    PBar->setValue(value);
}

void M_TRN::setStart(const QString& caption, bool enabled)
{
    StartCom->setText(caption);
    StartCom->setEnabled(enabled);
}

void M_TRN::closeWindow()
{
    close();
}

void M_TRN::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void M_TRN::closeEvent(QCloseEvent* event)
{
    // Half a SysEx message would reach the unit: let it go out first.
    if (m_tx.sendingUpdate()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event); // not QDialog's: it would reject, and reject closes
    // A second close after an accepted one stops here, so the slot is cleared, m_tx is closed and
    // deletion is scheduled only once.
    if (m_closed)
        return;
    m_closed = true;
    M_TRNSlot::clear(this);
    m_tx.Close();
    // Destroyed once the dispatch or handler that closed it has returned.
    deleteLater();
}
