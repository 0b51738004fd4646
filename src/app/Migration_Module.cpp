/*
 * Turns a file or folder into its absolute path, with a folder's path ending in a slash.
 */
#include "app/Migration_Module.h"

namespace Migration_Module {

QString GetFolderPath(const QFileInfo& f)
{
    QString path = f.absoluteFilePath();
    if (f.isDir() && !path.endsWith('/'))
        path += '/';
    return path;
}

} // namespace Migration_Module
