#pragma once

// The program's twelve document types. The file dialogs name their filter by
// a type's name; the main window names the type it accepts for drops.

#include <QString>
#include <vector>

namespace FileTypes {

struct FileType {
    QString name;       // "application/vexoratarq vx3"
    QString extension;  // without its dot
    QString macType;    // classic four-character codes, or empty
    QString macCreator;
    QString mimeType;   // empty for every type
    QString conformsTo; // empty for every type
    bool imported = true;

    // What a file dialog shows for it, e.g. "VX3 files (*.vx3)".
    QString dialogFilter() const;
};

// Declares the twelve types; later calls change nothing.
void Declare();
// All twelve, in the order of their declaration.
const std::vector<FileType>& all();
// The type of that name, or nullptr.
const FileType* find(const QString& name);

const FileType& ApplicationVexoratarqVx3();
const FileType& ApplicationVexoratarqVl3();
const FileType& ApplicationVexoratarqTa1();
const FileType& ApplicationVexoratarqTa2();
const FileType& ApplicationVexoratarqTa3();
const FileType& ApplicationVexoratarqTp4();
const FileType& ApplicationVexoratarqTp5();
const FileType& ApplicationVexoratarqCcm();
const FileType& ApplicationVexoratarqSyx();
const FileType& ApplicationVexoratarqKit();
const FileType& ApplicationVexoratarq3Syx();
const FileType& ApplicationVexoratarq3Pl3();

} // namespace FileTypes
