#include "app/App.h"

#include "app/Migration_Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace App {

namespace {
// The preferences folder. VX_PREF_DIR moves it (tests and trial runs keep the
// user's own files out of reach); it is created when it does not exist yet.
QString preferencesFolder()
{
    QString dir = qEnvironmentVariable("VX_PREF_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return Migration_Module::GetFolderPath(QFileInfo(dir));
}

QString executablePath()
{
    return Migration_Module::GetFolderPath(QFileInfo(QCoreApplication::applicationFilePath()));
}
} // namespace

QString folderOf(const QString& path, QChar sep)
{
    const int last = path.lastIndexOf(sep, qMax(0, path.size() - 4));
    return last < 0 || path.size() < 4 ? QString() : path.left(last + 1);
}

void GetSystemFolders()
{
    const QString exe = executablePath();
    const int last = exe.lastIndexOf('/');
    App_Path = last < 0 ? QString() : exe.left(last + 1);
    Pref_Path = preferencesFolder();
}

QString Get_Application_Path()
{
    if (os_type == 0)
        return folderOf(executablePath(), '/');
    if (os_type == 1)
        return folderOf(QDir::toNativeSeparators(executablePath()), '\\');
    return {};
}

QString Get_Application_Path_Lib()
{
    return preferencesFolder();
}

QString resourcePath(const QString& name)
{
    const QString dir = qEnvironmentVariable("VX_RESOURCE_DIR");
    if (!dir.isEmpty())
        return QDir(dir).filePath(name);
    // The knob frames are loaded before the folders are looked up: fall back
    // to the program's own folder rather than the working directory.
    const QString base = App_Path.isEmpty() ? QCoreApplication::applicationDirPath() + "/" : App_Path;
    return base + "Resources/" + name;
}

} // namespace App
