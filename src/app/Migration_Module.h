#pragma once

#include <QFileInfo>
#include <QString>

namespace Migration_Module {

// The absolute path of a file or folder in the form every file operation takes
// back; a folder's path ends in "/" so that a file name appends directly.
QString GetFolderPath(const QFileInfo& f);

} // namespace Migration_Module
