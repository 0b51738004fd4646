// The drum beat window's single instance and what core code writes on it.
#include "drumbeat/ui/LSeq.h"

#include "app/ui/NameCell.h"
#include "drumbeat/LSeqGeometry.h"
#include "drumbeat/ui/LSeqSurface.h"
#include "drumbeat/ui/RunnerS.h"
#include "drumbeat/ui/SeqPicture.h"
#include "editor/ui/CapLabel.h"
#include "editor/MenuHandlerTable.h"
#include "editor/ui/LMain.h"
#include "editor/ui/MenuLMain.h"
#include "editor/ui/PicCanvas.h"
#include "panels/ui/NamedPictures.h"
#include "panels/ui/SeqClass.h"

#include <QTreeWidget>

void LSeq::registerView()
{
    // The factory hands LSeqSlot the single instance, and the main window's hook shows it,
    // creating it hidden first when needed.
    LSeqSlot::setFactory([]() -> LSeqView* { return instance(); });
    LMain::hooks().LSeq = [] { instance()->showWindow(); };
}

LSeq* LSeq::instance()
{
    // Reuses the window the slot holds when it is an LSeq; otherwise a new one is made and
    // registered, so later peek() calls find it.
    if (auto* v = dynamic_cast<LSeq*>(LSeqSlot::peek()))
        return v;
    auto* w = new LSeq;
    LSeqSlot::set(w);
    return w;
}

void LSeq::discard()
{
    // The destructor clears the slot, so the next instance() builds a new window; with no window
    // this deletes nullptr and does nothing.
    delete dynamic_cast<LSeq*>(LSeqSlot::peek());
}

LSeq::~LSeq()
{
    // The slot lets go of this window before its members are destroyed.
    LSeqSlot::clear(this);
    // The bar listens to the handler table, which goes before the window's children.
    delete m_menuBar;
}

QWidget* LSeq::control(const char* name, int index) const
{
    // The lookup does not insert: a name and index pair the window never added gives nullptr.
    return m_controls.value({QByteArray(name), index}, nullptr);
}

CapLabel* LSeq::label(const char* name, int index) const
{
    // Gives nullptr both for an unknown name and for a control that is not a CapLabel.
    return qobject_cast<CapLabel*>(control(name, index));
}

QWidget* LSeq::body() const
{
    return m_body;
}

void LSeq::setPrGridName(int row, const QByteArray& name)
{
    // A row past the list's end has no item and is ignored.
    if (QTreeWidgetItem* item = m_prGrid->topLevelItem(row))
        NameCell::set(item, 1, name);
}

void LSeq::enableEditPaste()
{
    // Paste answers while the clipboard holds a drum beat; the bar asks again.
    if (m_menuBar)
        m_menuBar->refreshEnabled();
}

void LSeq::setParTMP(const QByteArray& text)
{
    label("ParTMP")->setText(QString::fromLatin1(text));
}

void LSeq::setSeqLed(bool on)
{
    // The LED swaps between its lit and unlit pictures.
    static_cast<PicCanvas*>(control("SeqLed"))
        ->setBackdrop(NamedPictures::whiteClear(on ? QStringLiteral("IRedLg1.bmp") : QStringLiteral("IRedLg0.bmp")));
}

void LSeq::setRunnerSVisible(bool visible)
{
    m_runner->setVisible(visible);
}

void LSeq::runBar(int step, bool redraw)
{
    m_runner->RunBar(step, redraw);
}

void LSeq::hideWindow()
{
    hide();
}

SeqClassView* LSeq::SeqC()
{
    return m_seqC;
}

void LSeq::showWindow()
{
    // Raising and activating bring the window to the front with focus even when it is already
    // visible.
    show();
    raise();
    activateWindow();
}

int LSeq::selectedRow() const
{
    const QList<QTreeWidgetItem*> sel = m_prGrid->selectedItems();
    // With several rows selected, the first entry of selectedItems() decides.
    return sel.isEmpty() ? -1 : m_prGrid->indexOfTopLevelItem(sel.first());
}

void LSeq::selectRow(int row)
{
    // A row past the end does nothing; otherwise the row becomes current and is scrolled into
    // view.
    if (QTreeWidgetItem* item = m_prGrid->topLevelItem(row)) {
        m_prGrid->setCurrentItem(item);
        m_prGrid->scrollToItem(item);
    }
}

void LSeq::ParLevSlid(int p, int level)
{
    if (p < 4 || p > 7)
        return;
    QWidget* thumb = control("ParSVT", p);
    // The thumb keeps its x. For example, p = 5 at level 9 gives a top of 83, and at level 0 a top
    // of 110.
    thumb->move(thumb->x(), LSeqGeometry::thumbTop(p, level));
    label("ParV", p)->setText(QString::number(level));
}

void LSeq::setSampleName(int p, const QByteArray& text)
{
    // The sample names sit in the ParV labels 14..17, ten above the level labels 4..7.
    if (p >= 4 && p <= 7)
        label("ParV", p + 10)->setText(QString::fromLatin1(text));
}

void LSeq::placeStepLed(int lane, int step, bool visible, int top)
{
    // The lane index picks the LED set and the step its index within it; a step with no LED is
    // skipped.
    static const char* const sets[4] = {"Kick", "Snare", "Hat", "Perc"};
    if (lane < 0 || lane > 3)
        return;
    if (QWidget* led = control(sets[lane], step)) {
        led->setVisible(visible);
        // On its lane, the lane's top taken off.
        led->move(led->x(), top - LSeqGeometry::laneTop(lane));
    }
}
