#pragma once

// The file-dialog service: select a dialog kind, show an open or save dialog,
// read the chosen path from Templates_Module::FILEMANFileName. Also reads a
// whole file into a byte string for any caller.

#include "app/FileDialogState.h"

#include <QByteArray>
#include <QString>

namespace QRV_FileM_Module {

// The converter's generation-3 SysEx bank load.
inline constexpr int KindLoadV3Sysex = 780;

struct DialogKind {
    int kind;
    const char* extension; // with its dot
    const char* filter;    // name of a declared file type
    const char* title;
};

// The row of kind, or nullptr when the kind is unknown.
const DialogKind* dialogKind(int kind);

// Sets extension, filter and title from the kind (an unknown kind keeps the
// previous ones), then FILEMANFileName = name. Shows nothing.
void Set_FileDial(int kind, const QString& name);

// Mode 2: save dialog; any other mode: open dialog. True when a file was
// chosen and accepted; its path is then in FILEMANFileName.
bool ShowMeOpen(int mode);

// Whole file, byte for byte; empty when there is no file, it is empty or it
// cannot be read.
QByteArray Load_File(const QString& path);
QByteArray Load_FileP(const QString& path);

// Rules, for testing without a dialog:
// the path a save dialog gives back, with the extension appended when the
// name does not end in it (in any case);
QString withSaveExtension(const QString& path, const QString& extension);
// whether an open dialog takes the chosen path for that extension text.
bool acceptsOpen(const QString& path, const QString& extension);

} // namespace QRV_FileM_Module
