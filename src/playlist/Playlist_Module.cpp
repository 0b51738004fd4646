/*
 * Drives the unit for the playlist window. startCapture sets the one-shot capture flag with a
 * timed reset, and Change_PlayList sends only those halves of an entry that pass isEditMessage.
 */
#include "playlist/Playlist_Module.h"

#include "editor/Menus_Module.h"
#include "playlist/PlaylistView.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/MidiOut.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace Playlist_Module {

void startCapture()
{
    // Halves of an earlier capture must not make this one's entry.
    A____A::PlayList_P.clear();
    A____A::PlayList_D.clear();
    A____A::PlayList_ADD = true;
    // On expiry the flag drops and any half already caught is thrown away.
    CaptureExpiry::arm(PlaylistView::CaptureKey, [] {
        A____A::PlayList_ADD = false;
        A____A::PlayList_P.clear();
        A____A::PlayList_D.clear();
    });
    Menus_Module::Lmenu_mnuRecC_Click();
}

bool isEditMessage(const QByteArray& msg, int type)
{
    const int data = type == 0x0B ? 74 : type == 0x0D ? 51 : -1;
    static const QByteArray head = QByteArray::fromHex("F00001370301");
    // The size follows from the type: 0B needs 82 bytes and 0D needs 59; any other type has data
    // -1 and fails.
    return data > 0 && msg.size() == 8 + data && msg.startsWith(head) && Sysex::byteAt(msg, 6) == type
        && Sysex::isClean(msg);
}

void Change_PlayList(const ColStrClass& col, qint64 i)
{
    if (i < 0 || i >= col.Count)
        return;
    // File data go to the unit: a foreign or damaged half is skipped whole.
    const QByteArray p = col.P[i];
    const QByteArray d = col.D[i];
    const bool sendP = isEditMessage(p, 0x0B);
    const bool sendD = isEditMessage(d, 0x0D);
    if (sendP)
        Midi_Module::Send_sysex(true, p);
    if (sendD)
        Midi_Module::Send_sysex(true, d);
    // The show calls run in the reverse order of the sends, drum beat first.
    if (sendD)
        TARQ_MIDI_Module::MidiExclRec(d);
    if (sendP)
        TARQ_MIDI_Module::MidiExclRec(p);
}

} // namespace Playlist_Module
