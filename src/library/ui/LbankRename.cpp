// Renaming in the library window: an entry's names through the rename
// dialog, a category's name in place.
#include "library/ui/Lbank.h"

#include "app/ui/RenameX.h"
#include "library/LbankModel.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/LbGridView.h"
#include "library/ui/LbankCatLabel.h"
#include "protocol/A____A.h"

#include <QLineEdit>

void Lbank::LbGrid_DblClick(int column)
{
    const int row = selectionIndex();
    if (row < 0 || model->rowCount() == 0 || (column != 1 && column != 3))
        return;
    const int idx = positionOfRow(row);
    const Tarq_ProgPtr e = Tarq_Lib_Module::libEntry(A____A::Cur_Cat, idx);
    if (!e)
        return;
    LbGrid->setEnabled(false);
    const QByteArray name = (column == 1 ? e->Name : e->NameDr).trimmed();
    // OK and Cancel both enable the list again (the dialog's own actions).
    RenameX::ShowMe(name, column == 1 ? "LBP" : "LBD", idx);
}

void Lbank::CatN_DblClick(int n)
{
    if (n < 0 || n > 31)
        return;
    const LbankCatLabel* l = CatN[n];
    RenTxT->setGeometry(l->x(), l->y(), l->width(), RenTxT->height());
    RenTxTType = 2;
    RenTxTNo = A____A::Cur_Cat;
    // Setting the text is a change: the category takes the trimmed name at once.
    const QString trimmed = l->text().trimmed();
    if (RenTxT->text() == trimmed)
        RenTxT_TextChange(trimmed);
    else
        RenTxT->setText(trimmed);
    RenTxT->show();
    RenTxT->setFocus();
    // As a rename field does: the first key typed replaces the whole name.
    RenTxT->selectAll();
}

void Lbank::RenTxT_TextChange(const QString& text)
{
    const QByteArray t = text.toLatin1();
    switch (RenTxTType) {
    case 2:
        if (RenTxTNo >= 0 && RenTxTNo < 32) {
            A____A::CatLabel[RenTxTNo] = t;
            CatN[RenTxTNo]->setText(QString::fromLatin1(t));
        }
        break;
    case 0:
    case 1:
        // Never opened for entries; kept so the field serves both if it is.
        if (Tarq_Lib_Module::renameEntry(A____A::Cur_Cat, RenTxTNo, RenTxTType != 0, t))
            model->rowChanged(RenTxTNo);
        break;
    default: break;
    }
}

bool Lbank::RenTxT_KeyDown(int key)
{
    if (key == 13)
        RenTxT->hide();
    return false;
}
