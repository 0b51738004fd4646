#pragma once

// The template store: named snapshots of the effect (kind 0), drum beat (1),
// amp (2), delay (3) and filter-step (9) settings in A____A::TEMPPAR, built
// from the current values, applied to the unit, kept in per-kind lists that
// the template windows show, and saved to tagged template files.

#include "app/FileDialogState.h"

#include <QByteArray>
#include <QList>

namespace Templates_Module {

inline constexpr int Capacity = 1001;  // slots 0..1000 of each kind
inline constexpr int AddLimit = 999;   // "Add Current" stops here
inline constexpr int NameLen = 50;

// Kinds 0, 1, 2, 3 and 9 are in use.
bool knownKind(int kind);
// Data bytes of a record of the kind (11, 51, 8, 5, 32), 0 for another kind.
int dataLength(int kind);
// Data bytes plus the 50-byte name.
int recordLength(int kind);
QByteArray openTag(int kind);   // "Templ_AMP>"
QByteArray closeTag(int kind);  // "<Templ_AMP"

// Sets A____A::TPLLEN of the five kinds (start-up and every SHOWTempl).
void setLengths();
// Start-up: sets the lengths and plugs the store into the main window's
// copy, paste and Templates commands and the drum-beat dump handlers.
void install();

// Record data from the current values; "" for an unknown kind.
QByteArray CREATETempl(int kind);
// Applies a record or bare data of the kind; see the file for the passes.
void SENDTempl(int kind, const QByteArray& rec);
// Sets the lengths and shows the kind's window.
void SHOWTempl(int kind);

// The data bytes of kinds 0, 2, 3 and 9 taken from one unpacked preset
// (64 values, missing ones count as 0), as "Load All from User Bank" stores them.
QByteArray dataFromPreset(int kind, const QByteArray& values);
// Appends one template per user-bank preset (slots 0..199) while the store
// has room, then rebuilds the list. Kinds 0, 2, 3 and 9.
void LoadFromUB(int kind);

// Files.
// The records a template file of the kind holds: the whole records between
// the opening tag and the first closing tag where a record begins (in a cut
// file, the first closing tag; the end when there is none); a cut record and
// bytes after the tag are never records. None when the file
// gives no whole record, has no opening tag of the kind or holds more than
// the store takes.
QList<QByteArray> parseTemplateFile(int kind, const QByteArray& data);
// The file text of a list: opening tag, records, closing tag.
QByteArray buildTemplateFile(int kind, const QList<QByteArray>& records);
void LOADTempl(int kind);
void SAVETempl(int kind);

// Lists.
void RENAMETempl(int kind, int row, const QByteArray& text);
void CLEARTempl(int kind);
void DELETETempl(int kind, int row);
void UPTempl(int kind, int row);
void DNTempl(int kind, int row);
void DISPLAYALLTempl(int kind);
void DISPLAYONETempl(int kind, int row);
void DISPLAYADDTempl(int kind, int row);
// "001".."999", "1000" for row 0..999.
QByteArray rowNumber(int row);
// The name part of a record of the kind.
QByteArray namePart(int kind, const QByteArray& rec);

// Commands.
void ADDDCURTempl(int kind);
// 0 load, 1 save, 2 clear, 3 up, 4 down, 5 delete, 6 add current.
void BarMenu(int kind, int command, int row);
// The key under which the drum-beat add waits for its dump.
inline constexpr const char* AddSeqTplKey = "AddSeqTpl";

} // namespace Templates_Module
