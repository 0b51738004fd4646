/*
 * Builds the "Parameter Select" picker as a single window held through a guarded pointer:
 * instance() makes one when none is alive, while existing() only returns it. A click on a row
 * passes that row number to an open controller-map editor.
 */
#include "mapping/ui/ParSelect.h"

#include "mapping/CNtMapModule.h"
#include "mapping/ui/CntSetup.h"

#include <QPointer>
#include <QTreeWidget>

namespace {
QPointer<ParSelect>& current()
{
    // QPointer becomes null when the window is deleted on close, so the next instance() call
    // builds a fresh one.
    static QPointer<ParSelect> w;
    return w;
}
} // namespace

ParSelect* ParSelect::existing()
{
    return current();
}

ParSelect* ParSelect::instance()
{
    if (!current())
        current() = new ParSelect;
    return current();
}

ParSelect::ParSelect()
    : PickerWindow(QStringLiteral("Parameter Select"), 210, 376, 210, {QStringLiteral("No."), QStringLiteral("Parameter")})
{
    QList<QStringList> rows;
    // Row 0 is the no-target entry, and rows 1..35 carry SndLab[n-1], so a row number equals the
    // parameter number.
    rows << QStringList{QString(), QStringLiteral("    -")};
    for (int n = 1; n <= 35; ++n)
        rows << QStringList{QString::number(n).rightJustified(3, u'0'),
                            QString::fromLatin1(Tarq_Functions_2::SndLab[size_t(n - 1)])};
    fill(rows);
    list()->move(1, 1);
    // A click does nothing when no editor is open.
    onPick = [](int row) {
        if (CntSetup* editor = CntSetup::existing())
            editor->Cntpar_Click(row);
    };
}

ParSelect::~ParSelect() = default;
