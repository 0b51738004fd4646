// The converter window's list actions, its transmit command and the test.
#include "conversion/ui/V2V3.h"

#include "app/ShellPrompts.h"
#include "conversion/V2V3Actions.h"
#include "conversion/V2V3Module.h"
#include "conversion/ui/DebugC.h"
#include "protocol/A____A.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

// A left press or double-click on either converted list's viewport is consumed, and its row is
// handed to that list's click action on the next event-loop turn; every other event, button or
// watched object goes to the base filter.
bool V2V3::eventFilter(QObject* watched, QEvent* event)
{
    // A left press on a converted list does not select before its click
    // action: the menu comes first, the selection (and what it sends) after.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(event);
        for (List l : {PrGridV3, DrGridV3}) {
            QTreeWidget* t = list(l);
            if (watched != t->viewport() || me->button() != Qt::LeftButton)
                continue;
            // Below the last row indexAt gives an invalid index, whose row() is -1; the click
            // action returns on that.
            const int row = t->indexAt(me->position().toPoint()).row();
            // Closing destroys the window, which can happen before the deferred call runs; the
            // QPointer then reads null and the lambda does nothing.
            QPointer<V2V3> self = this;
            QTimer::singleShot(0, this, [self, l, row] {
                if (!self)
                    return;
                if (l == PrGridV3)
                    self->PrGridV3_CellClick(row);
                else
                    self->DrGridV3_CellClick(row);
            });
            // Returning true keeps the press from the tree view, so it does not change the
            // selection itself.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void V2V3::PrGridV3_CellClick(int row)
{
    QTreeWidget* t = list(PrGridV3);
    if (row < 0 || t->topLevelItemCount() == 0)
        return;
    // With CB1 ticked the row is sent at once; otherwise popprog keeps the row for the preset menu
    // and its choice. In both cases the row becomes current afterwards.
    if (CB1->isChecked()) {
        V2V3Actions::autoSend(row);
    } else {
        popprog = row;
        Pop_MenuBank();
    }
    if (QTreeWidgetItem* item = t->topLevelItem(row))
        t->setCurrentItem(item);
}

void V2V3::DrGridV3_CellClick(int row)
{
    QTreeWidget* t = list(DrGridV3);
    if (row < 0 || t->topLevelItemCount() == 0)
        return;
    // The drum list has no auto-send: a click always opens the drum menu for the row kept in
    // popprog.
    popprog = row;
    Pop_BankMenu();
    QPointer<V2V3> self = this;
    if (self)
        if (QTreeWidgetItem* item = t->topLevelItem(row))
            t->setCurrentItem(item);
}

void V2V3::Pop_MenuBank()
{
    // popprog is clamped to 0..200 before it indexes the table; an empty entry opens no menu.
    const auto& r = V2V3Module::TARQ_PRGV3[size_t(qBound(0, popprog, 200))];
    if (!r)
        return; // the menu needs the record's name
    const QList<QByteArray> items = V2V3Actions::presetMenu(r->Name);
    const int chosen = Shell::PopMenu(items, 0, 0);
    // Any result outside 0..items.size()-1 chooses nothing.
    if (chosen >= 0 && chosen < items.size())
        V2V3Actions::presetChoice(items[chosen], popprog);
}

void V2V3::Pop_BankMenu()
{
    // Same as the preset menu, but the record comes from the drum-sequence table in A____A.
    const auto& s = A____A::TARQ_SEQV3[size_t(qBound(0, popprog, 200))];
    if (!s)
        return;
    const QList<QByteArray> items = V2V3Actions::drumMenu(s->Name);
    const int chosen = Shell::PopMenu(items, 0, 0);
    if (chosen >= 0 && chosen < items.size())
        V2V3Actions::drumChoice(items[chosen], popprog);
}

void V2V3::DrGridV3_Change()
{
    const int n = selectedRow(DrGridV3);
    // Nothing is sent with no row selected, or while GONOT mutes sending.
    if (n >= 0 && !A____A::GONOT)
        V2V3Actions::SEQ_CHANGE(n);
}

void V2V3::PushButton8_Action()
{
    V2V3Actions::TransV3();
}

// Converts the selected V2 preset and shows the V2 dump and its V3 conversion side by side in the
// debug window. It does nothing while GONOT is set, with no row selected or an empty list, or when
// the V2 slot is empty.
void V2V3::TestV2V3()
{
    if (A____A::GONOT)
        return;
    const int r = selectedRow(PrGridV2);
    if (r < 0 || list(PrGridV2)->topLevelItemCount() == 0)
        return;
    const auto& src = V2V3Module::TARQ_PRGV2[size_t(r)];
    if (!src)
        return;
    DebugC* d = DebugC::instance();
    d->ClearD();
    d->ST1->setText(QStringLiteral("V2 Preset ") + QString::fromLatin1(V2V3Module::twoDigits(r)));
    // The conversion goes into a local record, so the test never changes TARQ_PRGV3.
    VexoraTar_Prog scratch;
    scratch.Data = V2V3Module::ConvertV2(src->Data);
    d->PrintS1(V2V3Module::DISPLAY_PSTV2(src->Data));
    d->PrintS2(V2V3Module::DISPLAY_PSTV3(scratch.Data));
}
