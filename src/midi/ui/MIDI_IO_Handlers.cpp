// What the setup window does when its controls change.
#include "midi/ui/MIDI_IO.h"

#include "mapping/CntSetupView.h"
#include "midi/KeyPianoPath.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_OSX_Module.h"
#include "midi/Midi_PC_Module.h"
#include "platform/ui/KeyCodesMBS.h"
#include "protocol/A____A.h"

#include <QCheckBox>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The port operations of the platform's back end.
void enumeratePorts()
{
    A____A::MacX ? Midi_OSX_Module::GetDeviceNamesOSX() : Midi_PC_Module::GetDeviceNamesPC();
}
void connectIn()
{
    A____A::MacX ? Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE() : Midi_PC_Module::MIDI_IN_PC_ACTIVATE();
}
void connectOut()
{
    A____A::MacX ? Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE() : Midi_PC_Module::MIDI_OUT_PC_ACTIVATE();
}
void connectKbd()
{
    A____A::MacX ? Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE() : Midi_PC_Module::MIDI_KBD_PC_ACTIVATE();
}
void disconnectKbd()
{
    A____A::MacX ? Midi_OSX_Module::MIDI_KBD_OSX_DEACTIVATE() : Midi_PC_Module::MIDI_KBD_PC_DEACTIVATE();
}

void switchKbdOff()
{
    disconnectKbd();
    Midi_Module::MIDI_KBD_STRING.clear();
}

void selectRow(QTreeWidget* list, int row)
{
    if (row >= 0 && row < list->topLevelItemCount()) {
        list->setCurrentItem(list->topLevelItem(row));
    } else {
        list->clearSelection();
        list->setCurrentItem(nullptr);
    }
}

void addRow(QTreeWidget* list, int number, const QByteArray& name)
{
    auto* row = new QTreeWidgetItem({QString::number(number), QString::fromLatin1(name)});
    row->setToolTip(1, row->text(1));
    list->addTopLevelItem(row);
}

// The remembered device input or output: its row when it has one, else row
// 0 (connecting nothing); an empty list means no port at all.
void markChoice(QTreeWidget* list, int& number)
{
    const int rows = list->topLevelItemCount();
    if (rows > 0 && number < rows)
        selectRow(list, number); // negative: no selection
    else if (rows > 0) {
        selectRow(list, 0);
        number = 0;
    } else {
        number = -1;
    }
}

// Sets a flag for a scope and puts the earlier value back on every path.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = m_old; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

int MIDI_IO::selectedRow(const QTreeWidget* list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

void MIDI_IO::Event_Open()
{
    MidiClock1->setChecked(Midi_Module::ClockOn);
}

void MIDI_IO::SysChk_Open()
{
    SysChk->setChecked(Midi_Module::VsysexOn);
}

void MIDI_IO::RealCheck_Open()
{
    RealCheck->setChecked(Midi_Module::RealTmCnt);
}

void MIDI_IO::Event_Activate()
{
    {
        FlagGuard guard(m_updating);
        CheckMS->setChecked(Midi_Module::CCMapActive);
        ChKbd->setChecked(Midi_Module::MIDI_KBD_NUMBER >= 0);
    }
    enumeratePorts();
    DisplayDevices();
    Midi_Module::Poll();
}

void MIDI_IO::DisplayDevices()
{
    using namespace Midi_Module;
    FlagGuard guard(m_updating);
    cbk->clear();
    cbi->clear();
    Cbo->clear();
    for (int i = 1; i <= MIDIPORT_IN_COUNT && i < int(MIDIPORT_IN_NAME.size()); ++i) {
        addRow(cbk, i, MIDIPORT_IN_NAME[size_t(i)]);
        addRow(cbi, i, MIDIPORT_IN_NAME[size_t(i)]);
    }
    for (int j = 1; j <= MIDIPORT_OUT_COUNT && j < int(MIDIPORT_OUT_NAME.size()); ++j)
        addRow(Cbo, j, MIDIPORT_OUT_NAME[size_t(j)]);

    markChoice(cbi, MIDI_IN_NUMBER);
    // The controller box is ticked only when its number names a row.
    if (MIDI_KBD_NUMBER >= 0 && MIDI_KBD_NUMBER < cbk->topLevelItemCount()) {
        selectRow(cbk, MIDI_KBD_NUMBER);
        ChKbd->setChecked(true);
    } else {
        selectRow(cbk, -1);
        ChKbd->setChecked(false);
    }
    markChoice(Cbo, MIDI_OUT_NUMBER);
}

void MIDI_IO::cbi_Change()
{
    const int row = selectedRow(cbi);
    if (m_updating || row < 0)
        return;
    Midi_Module::MIDI_IN_NUMBER = row;
    // The controller port never stays on the device input's port.
    if (selectedRow(cbk) == row && ChKbd->isChecked())
        ChKbd->setChecked(false);
    connectIn();
    Midi_Module::Poll();
}

void MIDI_IO::Cbo_Change()
{
    const int row = selectedRow(Cbo);
    if (m_updating || row < 0)
        return;
    Midi_Module::MIDI_OUT_NUMBER = row;
    connectOut();
    Midi_Module::Poll();
}

void MIDI_IO::cbk_Change()
{
    const int row = selectedRow(cbk);
    if (m_updating || row < 0)
        return;
    if (row == selectedRow(cbi))
        return;
    if (ChKbd->isChecked()) {
        Midi_Module::MIDI_KBD_NUMBER = row;
        connectKbd();
    } else {
        switchKbdOff();
    }
}

void MIDI_IO::ChKbd_Action(bool ticked)
{
    if (m_updating)
        return;
    if (ticked && selectedRow(cbi) == selectedRow(cbk)) {
        ChKbd->setChecked(false); // runs this handler again, unticked
        return;
    }
    const int row = selectedRow(cbk);
    if (row < 0)
        return; // a ticked box waits for a controller row
    if (ticked) {
        Midi_Module::MIDI_KBD_NUMBER = row;
        connectKbd();
    } else {
        switchKbdOff();
    }
}

void MIDI_IO::MidiClock1_Action(bool ticked)
{
    Midi_Module::ClockOn = ticked;
}

void MIDI_IO::SysChk_Action(bool ticked)
{
    Midi_Module::VsysexOn = ticked;
}

void MIDI_IO::RealCheck_Action(bool ticked)
{
    Midi_Module::RealTmCnt = ticked;
}

void MIDI_IO::CheckMS_Action(bool ticked)
{
    if (m_updating)
        return;
    Midi_Module::CCMapActive = ticked;
    if (auto* cc = CntSetupSlot::get())
        cc->setCheck1(Midi_Module::CCMapActive);
}

void MIDI_IO::Gtt_Action()
{
    Midi_Module::Poll();
}

void MIDI_IO::Welcl_Action()
{
    close();
}

void MIDI_IO::WinMidiTimer_Action()
{
    if (Midi_PC_Module::MIDI_PC_CLIENT)
        Midi_PC_Module::MIDI_PC_CLIENT->Idle();
}

void MIDI_IO::TimerNote_Action()
{
    // Sends the note-off of each computer-keyboard piano key once it is
    // released, and stops when no key from b to z is held.
    bool held = false;
    auto* piano = KeyPianoSlot::get();
    for (int c = 'b'; c <= 'z'; ++c) {
        if (keymbs->TestForAsciiKeyDown(c))
            held = true;
        else if (piano && piano->notes(c) == 1)
            piano->PlayNoteOff(c);
    }
    if (!held)
        TimerNote->stop();
}
