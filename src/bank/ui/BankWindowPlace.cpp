/*
 * Maps a main-window label's bottom-left corner to the screen; with no main window or label, it
 * gives (0, 0).
 */
#include "bank/ui/BankWindowPlace.h"

#include "editor/ui/CapLabel.h"
#include "editor/ui/LMain.h"

namespace BankWindowPlace {

QPoint belowMainLabel(const char* labelName)
{
    LMain* main = LMain::existing();
    const QWidget* l = main ? main->label(labelName) : nullptr;
    if (!l)
        return {};
    return l->mapToGlobal(QPoint(0, l->height()));
}

} // namespace BankWindowPlace
