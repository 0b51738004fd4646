#pragma once

// The preset library: entries of preset plus drum beat in 32 categories, the
// operations that keep the library window in step with them, and the library
// file. Everything runs on the GUI thread.

#include "protocol/A____A.h"
#include "protocol/Tarq_Prog.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Tarq_Lib_Module {

inline constexpr int CategoryCount = 32;
// Positions 0..5000 of a category.
inline constexpr int CategoryCapacity = 5001;
inline constexpr int RecordSize = 300;
inline constexpr const char* DefaultFileName = "libvexor3.dat";
inline constexpr const char* FullMessage = "This category is full (5001 entries).";

// Category 0..31 by position 0..5000.
inline A____A::Arr2<Tarq_ProgPtr, 31, 5000> TARQ_LIB;
// Entries of each category; they sit at positions 0 .. LIB_SIZE - 1.
inline A____A::Arr<int, 31> LIB_SIZE{};

// The entry at (cat, idx), or nullptr outside the bounds or where no record is.
inline Tarq_ProgPtr libEntry(int cat, int idx)
{
    if (cat < 0 || cat > 31 || idx < 0 || idx > 5000)
        return nullptr;
    return TARQ_LIB[cat][idx];
}

// Empties the store and forgets the default-file state (start of a test).
void resetAll();

// The store changed in this run: entries added, taken from a file or the
// user bank, renamed, moved or removed. The quit save leans on it.
void noteChange();
bool changedThisRun();
// Any entry in any category (no message).
bool holdsEntries();
// Gives the entry at (cat, idx) a new preset or drum-beat name; false where
// there is no entry.
bool renameEntry(int cat, int idx, bool drum, const QByteArray& name);

// A name as a fixed field of n bytes: padded with blanks, or cut to its first n bytes.
QByteArray NameStr(const QByteArray& name, int n);

// True when any category holds an entry; else "Nothing in the Library!" and false.
bool Libra_CheckYes();

// Whether category c can take n more entries.
bool hasRoom(int c, int n);
// Tells the user the category is full; the box opens after any MIDI dispatch.
void refuseFull();

// A preset part the unit can take: 74 bytes, each below 80h.
bool hasPresetPart(const Tarq_Prog& e);
// Drum-beat data the unit can take: 51 bytes, each below 80h.
bool drumDataValid(const Tarq_Prog& e);
// A drum part to send: valid drum data that is not 51 zero bytes.
bool hasDrumPart(const Tarq_Prog& e);

// A new entry with copies of the four fields of e and Cat = c.
Tarq_ProgPtr copyEntry(const Tarq_Prog& e, int c);

// --- Categories and entries -------------------------------------------------

// Makes c current and shows it: fonts, arrow, list, count and list height.
void Libra_DisplayCat(int c);
// All 32 count labels.
void Libra_DispNumsInCat();
// Appends a copy unless its Data is empty; redraws c when current, else its
// count. False when nothing was added (empty Data, or c is full).
bool Libra_AddItem(const Tarq_Prog& e, int c);
// Appends a copy with no test of Data and no redraw; false when c is full.
bool AddPresetToLibLg(const Tarq_Prog& e, int c);
// Adds every entry with Data, or none when they do not all fit (then the
// user is told); redraws once. True when added.
bool Libra_AddItems(const QList<Tarq_ProgPtr>& entries, int c);
// Removes position k of c; later entries move down. Redraws like Libra_AddItem.
void Libra_DeleteItem(int k, int c);
// The same removal without any redraw.
void Libra_DeleteItems(int k, int c);
// Removes the entries at the given positions (as they stand before the call)
// in one stable pass, without redraw. Positions outside the category are ignored.
void Libra_DeletePositions(const QList<int>& positions, int c);
// Moves the entries at positions of category from to the end of category to,
// in the order given; all or nothing. Redraws the current category once.
bool Libra_MoveItems(const QList<int>& positions, int from, int to);
// Appends a copy of e to the drag payload; false when e is missing or the payload is full.
bool DragProgram(const Tarq_ProgPtr& e);

// --- Library file ------------------------------------------------------------

// The whole library as 300-byte records, categories 0..31 in order.
QByteArray libraryBytes();
// Adds the records of data behind the entries already held; stops at a record
// with a category above 31 or whose category is full. True when all were taken.
// Does not refresh the window.
bool addRecords(const QByteArray& data);
// Writes the library to path (atomically); "File not saved" and false on
// failure. Over a file this run did not read whole the old bytes are kept
// first; once written whole, the file has nothing older left to keep.
bool Save_TarqLib(const QString& path);
// Adds the file's records; refreshes counts and the current category whenever
// a record was read. True when the whole file was taken.
bool Load_TarqLib_File(const QString& path);
// The open dialog of the kind the caller set, then Load_TarqLib_File.
void Load_TarqLib_As();
// The save dialog of the kind the caller set, then Save_TarqLib; true when written.
bool Save_TarqLib_As();
// The window's save command: Libra_CheckYes, kind 6, Save_TarqLib_As.
bool Libra_SaveCommand();
// Offers to save, then empties all 32 categories.
void Libra_NewLibrary();
// Empties all 32 categories and the list; names and current category stay.
void Libra_Empty();

// The default library file in the preferences folder.
QString DefaultLibraryPath();
// When the library window is created: default names where they are missing,
// then the default file when "Load Librarian data on start-up" is on.
void OpenDefaultLibrary();
// At quit, when "Save Librarian data on exit" is on: rewrites the default
// file. A file with data that the opening did not load whole (refused, cut
// short, or not loaded because the load preference is off) is kept as ".bak"
// first, and the status line says so; when it cannot be kept, nothing is written.
// An empty library that this run never loaded nor changed writes nothing.
void SaveDefaultLibrary();

// --- User bank -----------------------------------------------------------------

// Appends the 200 user presets, each with its linked drum beat, to the
// current category; all or nothing.
void Libra_LoadFromUserBank();

} // namespace Tarq_Lib_Module
