/*
 * "Controller Select" picker, one at a time: a guarded static pointer becomes null when the window
 * is deleted, so `instance()` then makes a new one. It lists controllers 0..127 with their `CCCol`
 * names, and a click on row n gives controller n to the editor's `CntNo_Click`.
 */
#include "mapping/ui/ControlSel.h"

#include "mapping/CNtMapModule.h"
#include "mapping/ui/CntSetup.h"

#include <QPointer>

namespace {
QPointer<ControlSel>& current()
{
    static QPointer<ControlSel> w;
    return w;
}
} // namespace

ControlSel* ControlSel::existing()
{
    return current();
}

ControlSel* ControlSel::instance()
{
    if (!current())
        current() = new ControlSel;
    return current();
}

ControlSel::ControlSel()
    : PickerWindow(QStringLiteral("Controller Select"), 274, 413, 274, {QStringLiteral("No"), QStringLiteral("Controler")})
{
    QList<QStringList> rows;
    for (int n = 0; n < 128; ++n)
        rows << QStringList{QString::number(n).rightJustified(3, u'0'),
                            QString::fromLatin1(CNtMapModule::CCCol[size_t(n)])};
    fill(rows);
    // Through the editor's accessor: it may have been closed and made anew.
    onPick = [](int row) {
        if (CntSetup* editor = CntSetup::existing())
            editor->CntNo_Click(row);
    };
}

ControlSel::~ControlSel() = default;
