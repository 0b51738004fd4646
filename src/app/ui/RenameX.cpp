/*
 * A fixed-size rename dialog and the handling of its result. ShowMe stores the kind and index in
 * A____A's rename fields, asks through Shell::EditName, then runs the OK or Cancel action. The OK
 * action reads those fields back, stores the name in the library module or in the preset or drum
 * record, and rewrites each open list and the main view's current-name label.
 */
#include "app/ui/RenameX.h"

#include "app/ShellPrompts.h"
#include "app/ui/UiFont.h"
#include "bank/DrmBnView.h"
#include "bank/PstBnView.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "library/LbankView.h"
#include "library/Tarq_Lib_Module.h"
#include "protocol/A____A.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

RenameX::RenameX(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Rename");
    setFixedSize(247, 65);
    setFont(UiFont::system(12));

    EditF = new QLineEdit(this);
    EditF->setGeometry(20, 9, 207, 22);
    EditF->setStyleSheet("QLineEdit { color: black; background: white; }");

    PushButton1 = new QPushButton("Cancel", this);
    PushButton1->setGeometry(39, 36, 69, 24);
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton("OK", this);
    PushButton2->setGeometry(143, 36, 69, 24);
    PushButton2->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(PushButton2, &QPushButton::clicked, this, &QDialog::accept);
    // Return in the edit field accepts directly, as well as through the default OK button.
    connect(EditF, &QLineEdit::returnPressed, this, &QDialog::accept);
}

std::optional<QByteArray> RenameX::editName(const QByteArray& name)
{
    RenameX dlg(QApplication::activeWindow());
    dlg.EditF->setText(QString::fromLatin1(name));
    // With all the text selected, typing replaces the old name at once.
    dlg.EditF->selectAll();
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text goes through Latin-1 both ways, so a character outside it comes back changed.
    return dlg.EditF->text().toLatin1();
}

void RenameX::ShowMe(const QByteArray& name, const QByteArray& kind, int index)
{
    // These are set before the prompt because both button actions read the request from these
    // shared fields, not from arguments.
    A____A::RenTxTType = kind;
    A____A::RenTxTNo = index;
    // Closing the dialog any other way than by OK is a Cancel: the library
    // list must not stay disabled behind a dialog that is gone.
    if (const auto text = Shell::EditName(name))
        PushButton2_Action(*text);
    else
        PushButton1_Action();
}

namespace {
void enableLibraryList()
{
    if (LbankView* v = LbankSlot::peek())
        v->setLbGridEnabled(true);
}

void renameLibraryEntry(int column, const QByteArray& text)
{
    if (LbankView* v = LbankSlot::peek())
        v->setLbGridSelectedCell(column, text);
    // The flag picks the half of the entry: column 1 ("LBP") gives false, and column 3 ("LBD")
    // gives true.
    Tarq_Lib_Module::renameEntry(A____A::Cur_Cat, A____A::RenTxTNo, column != 1, text);
    enableLibraryList();
}
} // namespace

void RenameX::PushButton2_Action(const QByteArray& text)
{
    const QByteArray& kind = A____A::RenTxTType;
    const int n = A____A::RenTxTNo;
    if (kind == "LBP") {
        renameLibraryEntry(1, text);
    } else if (kind == "LBD") {
        renameLibraryEntry(3, text);
    } else if (kind == "BB") {
        const VexoraTar_ProgPtr p = A____A::presetAt(n);
        // A slot with no record leaves every list and label unchanged.
        if (!p)
            return;
        p->Name = text;
        if (A____A::PstBn_Win)
            if (PstBnView* v = PstBnSlot::peek())
                v->setPrGridName(n, text);
        // The label shows the current preset: another slot's name has no place there.
        if (n == A____A::Cur_PST)
            if (LMainView* m = LMainSlot::peek())
                m->setCurPName(text);
    } else if (kind == "SEQ") {
        const VexoraTar_SeqPtr s = A____A::drumAt(n);
        if (!s)
            return;
        s->Name = text;
        // The drum beat editor's list is updated without the window check that the drum bank list
        // has.
        if (LSeqView* v = LSeqSlot::get())
            v->setPrGridName(n, text);
        if (A____A::DrmBn_Win)
            if (DrmBnView* v = DrmBnSlot::peek())
                v->setPrGridName(n, text);
        if (n == A____A::Cur_SEQ)
            if (LMainView* m = LMainSlot::peek())
                m->setCurBName(text);
    }
}

void RenameX::PushButton1_Action()
{
    // Only the library kinds have a list to re-enable, so a cancelled bank rename needs nothing.
    if (A____A::RenTxTType == "LBP" || A____A::RenTxTType == "LBD")
        enableLibraryList();
}
