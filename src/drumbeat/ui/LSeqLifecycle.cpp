// The drum beat window's life: its Open, activation, closing and keys, and
// the pointer box, the transparency button, the send destinations and the
// Start/Stop LED.
#include "drumbeat/ui/LSeq.h"

#include "app/App.h"
#include "app/ui/DefaultButton.h"
#include "drumbeat/LSeqGeometry.h"
#include "drumbeat/ui/TransWin.h"
#include "editor/Komputer.h"
#include "editor/LMainRules.h"
#include "editor/L_Menu_ModuleState.h"
#include "editor/ui/PicCanvas.h"
#include "midi/Midi_Module.h"
#include "panels/ui/NamedPictures.h"
#include "panels/ui/SeqClass.h"
#include "protocol/A____A.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace G = LSeqGeometry;

// Restores the pointer flag from its kept copy and sets the list's column widths. It fills the
// lane rows, the marker positions and the step limits, shows bank 0, and applies the stored
// opacity. It runs after WireHandlers, so any selection it causes reaches PrGrid_Change.
void LSeq::Event_Open()
{
    A____A::SeqL_Win = 1;
    Midi_Module::BarPosOND = Midi_Module::BarPosONDm;
    m_prGrid->setColumnCount(3);
    // The third column has no heading and gets no width.
    const int widths[3] = {40, 150, 0};
    for (int c = 0; c < 3; ++c)
        m_prGrid->header()->resizeSection(c, widths[c]);
    // The lanes' rows are 12 apart: 0, 12, 24, 36.
    A____A::SeqLimY[0] = 0;
    for (int j = 1; j < 4; ++j)
        A____A::SeqLimY[size_t(j)] = A____A::SeqLimY[size_t(j - 1)] + 12;
    // The marker stands over the middle of its step's LEDs.
    for (int i = 0; i < 32; ++i)
        Midi_Module::BSngPos[size_t(i)] = control("Kick", i)->x() + G::LaneLeft + 10 - 136;
    for (int i = 0; i < 32; ++i)
        A____A::SeqLimX[size_t(i)] = G::SeqLimX(i);
    BankLab_Click(0);
    // When opacityFor gives no value for slot 4, the window keeps its opacity.
    if (const auto opacity = LMainRules::opacityFor(A____A::TransPar[4]))
        setWindowOpacity(*opacity);
}

// Each activation restores the pointer flag from BarPosONDm, which closing and the check box keep.
void LSeq::Event_Activate()
{
    Midi_Module::BarPosOND = Midi_Module::BarPosONDm;
}

// Saves the pointer flag into BarPosONDm and turns it off. It returns true to cancel the close and
// only hide the window, or false while the application quits, so the close goes ahead.
bool LSeq::Event_CancelClose(bool appQuitting)
{
    Midi_Module::BarPosONDm = Midi_Module::BarPosOND;
    Midi_Module::BarPosOND = false;
    if (appQuitting)
        return false;
    hide();
    return true;
}

// Every key's Latin-1 text goes to Komputer. Escape (27) also hides the window, and the result is
// always false.
bool LSeq::Event_KeyDown(const QString& key)
{
    const QByteArray k = key.toLatin1();
    Tarq_Functions_3::Komputer(k);
    if (!k.isEmpty() && uchar(k[0]) == 27)
        hide();
    return false;
}

// Only gaining activation counts; losing it runs nothing.
void LSeq::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        Event_Activate();
        updateOpeners();
    }
}

void LSeq::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    updateOpeners();
}

void LSeq::closeEvent(QCloseEvent* e)
{
    if (Event_CancelClose(App::Quitting || QCoreApplication::closingDown()))
        e->ignore();
    else
        e->accept();
}

void LSeq::keyPressEvent(QKeyEvent* e)
{
    // Return and Enter press the default button, "Write".
    if (DefaultButton::pressOnReturn(e, static_cast<QPushButton*>(control("PushButton1"))))
        return;
    // Escape is taken by its key code and returns early, so Event_KeyDown sees it once and the
    // base class not at all.
    if (e->key() == Qt::Key_Escape) {
        Event_KeyDown(QString(QChar(27)));
        return;
    }
    // Other keys with text go to Event_KeyDown and then to the base class as well.
    if (!e->text().isEmpty())
        Event_KeyDown(e->text());
    QMainWindow::keyPressEvent(e);
}

void LSeq::CheckBox1_Action(bool ticked)
{
    // The box is what activation restores, so an unticked box stays off.
    Midi_Module::BarPosOND = ticked;
    Midi_Module::BarPosONDm = ticked;
}

// Clicking the "Pointer" caption flips the box; setChecked emits toggled on the change, so
// CheckBox1_Action runs.
bool LSeq::ParLH_MouseDown(int, int)
{
    auto* box = static_cast<QCheckBox*>(control("CheckBox1"));
    box->setChecked(!box->isChecked());
    return false;
}

// Opens the shared transparency pop-up on slot 4 of TransPar, the slot Event_Open reads, just
// below the button's left corner.
bool LSeq::ChangeTrans111_MouseDown(int, int)
{
    QWidget* button = control("ChangeTrans111");
    TransWin::instance()->ShowMe(this, 4, button->mapToGlobal(QPoint(0, button->height())));
    return false;
}

// Index 0 is Delay, 1 Filter and 2 Reverb, as the labels were made.
bool LSeq::ParLQ_MouseDown(int index, int, int)
{
    m_seqC->ParQLed_Click(index);
    return false;
}

// Shows the pressed LED picture and returns true, keeping the press so that the release reaches
// SeqLed_MouseUp.
bool LSeq::SeqLed_MouseDown(int, int)
{
    static_cast<PicCanvas*>(control("SeqLed"))->setBackdrop(NamedPictures::opaque(QStringLiteral("IRedLg2.bmp")));
    return true;
}

// The release toggles: it asks for 1 when ParLedSeqOn is 0 and for 0 otherwise.
void LSeq::SeqLed_MouseUp(int, int)
{
    Midi_Module::Seq_Start_Stop(L_Menu_Module::ParLedSeqOn == 0 ? 1 : 0);
}
