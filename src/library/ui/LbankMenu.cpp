// The library window's menu handlers and the events its controls raise.
#include "library/ui/Lbank.h"

#include "app/QRV_FileM_Module.h"
#include "app/ShellPrompts.h"
#include "editor/KeyState.h"
#include "editor/MenuLMainItems.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/LbGridView.h"
#include "library/ui/LbankCatLabel.h"
#include "library/ui/MenuLib.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

namespace {

// File commands: typed keys are not shortcuts while their dialogs may be open.
template <typename F> void withKeysDisabled(F command)
{
    // Sets KeyDis for the whole run of command and clears it when the guard is destroyed,
    // including when the command exits by an exception.
    struct Guard {
        Guard() { Tarq_Functions_2::KeyDis = true; }
        ~Guard() { Tarq_Functions_2::KeyDis = false; }
    } guard;
    command();
}

} // namespace

// Registers each menu item name with its action in handlers; MenuLib and runMenuItem look names up
// there. A second lambda, as on EditPaste, decides whether the item is offered.
void Lbank::AddMenuHandlers()
{
    MenuHandlerTable& t = handlers;
    t.add("FileNewLibrary", [] { withKeysDisabled(Tarq_Lib_Module::Libra_NewLibrary); });
    t.add("FileSaveLibraryFile", [this] { withKeysDisabled([this] { mnuLibSave_Click(); }); });
    t.add("FileLoadFromUserBankData", [] { Tarq_Lib_Module::Libra_LoadFromUserBank(); });
    t.add("FileExit", [this] { hideWindow(); });
    t.add("FileLoadLibraryFile", [] {
        withKeysDisabled([] {
            // Makes the same two calls, in the same order, as case 5 of PushBB_Action.
            QRV_FileM_Module::Set_FileDial(5, QString());
            Tarq_Lib_Module::Load_TarqLib_As();
        });
    });
    // Paste is offered once something was copied.
    t.add("EditPaste", [this] { mnuLPaste_Click(); }, [] { return A____A::copy_tarq_COUNT > 0; });
    // Copy must run first: the delete removes the selected entries that the copy reads.
    t.add("EditCut", [this] {
        mnuLCopyAction();
        mnuLDelAction();
    });
    t.add("EditDelete", [this] { mnuLDelAction(); });
    // Column 1 renames the entry's preset name, because LbGrid_DblClick picks Name and "LBP" for
    // 1.
    t.add("EditRename", [this] { LbGrid_DblClick(1); });
    t.add("EditRenameCategory", [this] { CatN_DblClick(A____A::Cur_Cat); });
    t.add("EditCopyPresetOnly", [this] { copyPresetOnly(); });
    t.add("EditCopyDrumBeatOnly", [this] { copyDrumBeatOnly(); });
    t.add("HelpEditorWebPage", [] { Shell::OpenURL(MenuLMainItems::EditorWebPageUrl); });
    t.add("EditSellectAll", [this] { LbGrid->selectAll(); });
    t.add("MnuCopy", [this] { mnuLCopyAction(); });
}

bool Lbank::runMenuItem(const QByteArray& name)
{
    // Passes on whatever the table's run reports for this name.
    return handlers.run(name);
}

void Lbank::connectHandlers()
{
    // Covers all 32 categories. The name and count labels report presses by their own index, and
    // each name label's drop handler passes its fixed c as the target category.
    for (int c = 0; c < 32; ++c) {
        connect(CatN[c], &LbankCatLabel::pressed, this, &Lbank::CatN_MouseDown);
        connect(CatNu[c], &LbankCatLabel::pressed, this, &Lbank::CatNu_MouseDown);
        CatN[c]->setDropHandler(panelMimeType(), [this, c](const QMimeData* data, QObject* source) {
            CatN_DropObject(c, data, source);
        });
    }
    // The press is taken so that the release reaches the arrow.
    connect(CatArr, &LbankCatLabel::released, this, [this] { CatN_DblClick(A____A::Cur_Cat); });
    connect(SSCommand1, &QPushButton::clicked, this, &Lbank::SSCommand1_Action);
    for (int i = 0; i < 2; ++i)
        connect(RadioButton1[i], &QRadioButton::clicked, this, [this, i] { RadioButton1_Action(i); });
    connect(AutoL, &QCheckBox::clicked, this, &Lbank::AutoL_Action);
    for (const auto& [index, button] : PushBB) {
        // Copies the index first, because a lambda cannot capture a structured binding before
        // C++20.
        const int i = index;
        connect(button, &QPushButton::clicked, this, [this, i] { PushBB_Action(i); });
    }
    connect(BevelBA, &QPushButton::clicked, this, &Lbank::BevelBA_Action);

    // Any selection change goes through LbGrid_Change, which may send the selected entry to the
    // unit when AutoL is checked.
    connect(LbGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Lbank::LbGrid_Change);
    connect(LbGrid, &QAbstractItemView::doubleClicked, this, [this] { LbGrid_DblClick(1); });
    // LbGrid_DragRow resets the drag payload, fills it with this row's entry and records
    // dragPosition. It returns false for a row outside the category.
    LbGrid->setDragStart([this](int row) { return LbGrid_DragRow(row); });
    LbGrid->setDragData([] {
        auto* m = new QMimeData;
        // The mime data holds only the tag; the entries travel in A____A::Drag_Prg, which dropTag
        // checks before trusting the tag.
        m->setData(panelMimeType(), "Lib Panel");
        return m;
    });
    // Drops on the list itself only add "Bank Preset" entries; moving rows within the list does
    // nothing.
    LbGrid->setDropHandler(panelMimeType(), [this](const QMimeData* data, QObject* source) {
        LbGrid_DropObject(data, source);
    });
    connect(RenTxT, &QLineEdit::textChanged, this, &Lbank::RenTxT_TextChange);
    // Return is passed on as key 13, the one key that hides the field.
    connect(RenTxT, &QLineEdit::returnPressed, this, [this] { RenTxT_KeyDown(13); });
}

// The argument is unused: both buttons read button 0's state again.
void Lbank::RadioButton1_Action(int)
{
    // Multi Select: pressing and moving over the list selects; no drag starts.
    LbGrid->setDragEnabled(RadioButton1[0]->isChecked());
}

void Lbank::PushBB_Action(int index)
{
    // Only indexes 5, 6 and 7 do anything, and each runs with typed shortcuts disabled.
    withKeysDisabled([this, index] {
        switch (index) {
        case 5:
            QRV_FileM_Module::Set_FileDial(5, QString());
            Tarq_Lib_Module::Load_TarqLib_As();
            break;
        case 6: mnuLibSave_Click(); break;
        case 7: Tarq_Lib_Module::Libra_NewLibrary(); break;
        default: break;
        }
    });
}

// Returns Libra_SaveCommand's result unchanged.
bool Lbank::mnuLibSave_Click()
{
    // The emptiness test, the save dialog of kind 6 and the write, once.
    return Tarq_Lib_Module::Libra_SaveCommand();
}
