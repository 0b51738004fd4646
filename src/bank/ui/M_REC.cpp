/*
 * Builds the Receive dialog and passes each button, slider, activation and close to m_link, a
 * ReceiveLink that holds the transfer; the link reports back through the ReceivePanel methods here
 * (status text, progress, Start caption, pause, closing). registerView gives M_RECSlot a factory
 * that makes a new dialog over TransferOwner::window() and hands out the link, not the dialog.
 * ShowModal and each later activation call m_link.activate(), and the link decides on close
 * whether the dialog is deleted.
 */
#include "bank/ui/M_REC.h"

#include "app/ui/UiFont.h"
#include "bank/ui/TransferOwner.h"
#include "editor/ui/LMain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

M_REC::M_REC(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Receive"));
    // A dialog with close and minimise buttons; the transfer may take a while.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedSize(397, 100);
    setFont(UiFont::system(12));

    PBar = new QProgressBar(this);
    PBar->setGeometry(15, 8, 367, 17);
    // The range is 0 to 100 only until setProgress sets the transfer's own maximum.
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);

    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(15, 27, 260, 15);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setGeometry(13, 73, 116, 16);
    // The pause is in tens of milliseconds, so 0 to 100 shows 0 to 1000 mS; a value of 25 reads
    // "250 mS".
    HScroll1->setRange(0, 100);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(20);
    HScroll1->setTracking(true);
    connect(HScroll1, &QScrollBar::valueChanged, this, &M_REC::HScroll1_ValueChanged);

    SSPanel1 = new QLabel(QStringLiteral("-"), this);
    SSPanel1->setGeometry(138, 74, 49, 15);

    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(215, 70, 75, 20);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &M_REC::PushButton1_Action);

    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(302, 70, 75, 20);
    StartCom->setDefault(true);
    connect(StartCom, &QPushButton::clicked, this, &M_REC::StartCom_Action);
}

M_REC::~M_REC() = default;

void M_REC::registerView()
{
    M_RECSlot::setFactory([]() -> M_RECView* { return (new M_REC(TransferOwner::window()))->view(); });
}

void M_REC::setPBar(int value)
{
    PBar->setValue(value);
}

void M_REC::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // Called directly as well, so the link is activated on opening even when no activation change
    // reaches changeEvent.
    Event_Activate();
}

void M_REC::Event_Activate()
{
    m_link.activate();
}

void M_REC::showPause(int value)
{
    // Label and period follow the stored pause even when the bar already
    // holds it (and so reports no change).
    if (HScroll1->value() == value)
        HScroll1_Change(value);
    else
        HScroll1->setValue(value);
}

void M_REC::HScroll1_ValueChanged(int value)
{
    HScroll1_Change(value);
}

void M_REC::HScroll1_Change(int value)
{
    // The label changes only when the link accepts the value; a refused value leaves the old text
    // in place.
    if (m_link.setPause(value))
        SSPanel1->setText(QString::number(value * 10) + QStringLiteral(" mS"));
}

void M_REC::StartCom_Action()
{
    m_link.pressStart();
}

void M_REC::PushButton1_Action()
{
    close();
}

void M_REC::setStat(const QByteArray& text)
{
    Stat->setText(QString::fromLatin1(text));
}

void M_REC::setProgress(int value, int maximum)
{
    // The maximum is set first because QProgressBar ignores a value outside its current range, so
    // 150 of 200 would be lost against the old maximum of 100.
    PBar->setMaximum(maximum);
    PBar->setValue(value);
}

void M_REC::setStart(const QString& caption, bool enabled)
{
    StartCom->setText(caption);
    StartCom->setEnabled(enabled);
}

void M_REC::closeWindow()
{
    close();
}

void M_REC::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

// The close is always accepted, but the dialog is deleted only when m_link.windowClosed() says so;
// otherwise it stays alive while hidden.
void M_REC::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event); // not QDialog's: it would reject, and reject closes
    // Destroyed once the dispatch or handler that closed it has returned.
    if (m_link.windowClosed())
        deleteLater();
}
