/*
 * Builds the bank lists' three-entry context menu and sends a choice, by its first letter, to the
 * Menus_Module handler for presets or drum beats. popUp builds the entries, shows them through
 * Port_Module::PopClickMenu, and runs the one picked.
 */
#include "bank/BankMenu.h"

#include "app/Port_Module.h"
#include "editor/Menus_Module.h"
#include "protocol/A____A.h"

namespace BankMenu {

namespace {

template <typename Rec>
QByteArray trimmedName(const std::shared_ptr<Rec>& r)
{
    return r ? r->Name.trimmed() : QByteArray();
}

} // namespace

QList<QByteArray> entries(Kind kind, int row)
{
    QByteArray name;
    QByteArray paste;
    if (kind == Kind::Preset) {
        name = trimmedName(A____A::presetAt(row));
        const auto& clip = A____A::COPY_PRG;
        // The clipboard item must be 74 bytes for a preset or 51 for a drum beat. Any other size
        // leaves the paste entry empty.
        if (clip && clip->Data.size() == 74)
            paste = "Paste + Write " + clip->Name.trimmed();
    } else {
        name = trimmedName(A____A::drumAt(row));
        const auto& clip = A____A::COPY_SEQ;
        if (clip && clip->Data.size() == 51)
            paste = "Paste + Write " + clip->Name.trimmed();
    }
    return {"Copy " + name, paste, "Send " + name + " to buffer"};
}

bool run(Kind kind, int row, const QByteArray& chosen)
{
    // Slots run from 0 to 199. An empty text, such as the empty paste entry, runs nothing.
    if (chosen.isEmpty() || row < 0 || row > 199)
        return false;
    const bool preset = kind == Kind::Preset;
    switch (chosen[0]) {
    case 'C':
        preset ? Menus_Module::Lmenu_mnuPopCopy_Click(row) : Menus_Module::LmenuS_mnuPopCopy_Click(row);
        return true;
    case 'P':
        preset ? Menus_Module::Lmenu_mnuPopPaste_Click(row) : Menus_Module::LmenuS_mnuPopPaste_Click(row);
        return true;
    case 'S':
        preset ? Menus_Module::Lmenu_mnuPopSend_Click(row) : Menus_Module::LmenuS_mnuPopSend_Click(row);
        return true;
    default: return false;
    }
}

char popUp(Kind kind, int row)
{
    if (row < 0 || row > 199)
        return 0;
    const QList<QByteArray> items = entries(kind, row);
    const int chosen = Port_Module::PopClickMenu(items, 0, 0);
    if (chosen < 0)
        return 0;
    // If the empty paste entry is chosen, run fails and 0 comes back, so its missing first byte is
    // never read.
    return run(kind, row, items[chosen]) ? items[chosen][0] : 0;
}

} // namespace BankMenu
