/*
 * Claims the preferences folder's editor lock at start-up and builds the texts shown when that
 * cannot simply succeed. claim gives EditorLock::take a callback that logs a question and puts it
 * to the user through Shell::AskAction. The result of take then decides whether the run goes on,
 * stops quietly or stops after a message. Every text names the folder and its lock file in the
 * same cleaned form with native separators.
 */
#include "app/StartupLock.h"

#include "app/Shell.h"

#include <QCoreApplication>
#include <QDir>

namespace StartupLock {

namespace {

QString programName()
{
    const QString name = QCoreApplication::applicationName();
    // An empty application name falls back to a generic subject so no message starts blank.
    return name.isEmpty() ? QStringLiteral("The editor") : name;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString lockFile(const QString& folder)
{
    // No separator is inserted between folder and the lock file's name; cleanPath only folds
    // doubled ones and dots.
    return shown(folder + QString::fromLatin1(EditorLock::FileName));
}

} // namespace

bool claim(const QString& folder)
{
    EditorLock::Holder holder;
    // The callback picks its question by holder.unusable. No means a readable lock whose holder
    // cannot be checked, so the user is asked about a takeover. Any other value means the file
    // itself is unusable.
    const auto askTakeOver = [&folder](const EditorLock::Holder& h) {
        const QString text = h.unusable == EditorLock::Unusable::No ? takeOverQuestion(folder, h)
                                                                     : unusableLockQuestion(folder, h);
        qWarning("%s", qPrintable(text));
        // True is the first button, Start Anyway; a closed question or a missing handler gives
        // false, which is Quit.
        return Shell::AskAction({text, QStringLiteral("Start Anyway"), QStringLiteral("Quit")});
    };
    QString text;
    switch (EditorLock::take(folder, askTakeOver, &holder)) {
    case EditorLock::Result::Held:
    // Held and NoLock both let the run go on. LeftAlone returns false with nothing more shown.
    // Only the two remaining results reach the message below, on both the log and MsgBox.
    case EditorLock::Result::NoLock:
        return true;
    case EditorLock::Result::LeftAlone:
        return false;
    case EditorLock::Result::OtherRunning:
        text = alreadyRunningMessage(folder, holder);
        break;
    case EditorLock::Result::KeepsChanging:
        text = keepsChangingMessage(folder);
        break;
    }
    qWarning("%s", qPrintable(text));
    Shell::MsgBox(text);
    return false;
}

QString alreadyRunningMessage(const QString& folder, const EditorLock::Holder& holder)
{
    QString heldBy = QStringLiteral("a running program");
    // Without a positive pid the holder is only "a running program". A host is named only when it
    // is not this one, for example "process 412 on the computer ...".
    if (holder.pid > 0) {
        heldBy = QStringLiteral("process %1").arg(holder.pid);
        if (!EditorLock::onThisHost(holder))
            heldBy += QStringLiteral(" on the computer \"%1\"").arg(holder.host);
    }
    return QStringLiteral("%1 is already running with the preferences folder\n%2\n\n"
                          "Switch to that window, or quit it before starting the editor again.\n\n"
                          "Its lock file\n%3\nis held by %4.")
        .arg(programName(), shown(folder), lockFile(folder), heldBy);
}

QString keepsChangingMessage(const QString& folder)
{
    return QStringLiteral("%1 cannot start with the preferences folder\n%2\n\n"
                          "Its lock file\n%3\nkeeps changing: it was replaced each time the editor looked at it, "
                          "so the editor cannot tell which program holds the folder.\n\n"
                          "Quit any other editor on this folder, then start the editor again.")
        .arg(programName(), shown(folder), lockFile(folder));
}

QString takeOverQuestion(const QString& folder, const EditorLock::Holder& holder)
{
    const bool here = EditorLock::onThisHost(holder);
    // Where the holder ran changes both the place named and the reason. On this computer, the file
    // system cannot tell whether the process still holds the lock. Elsewhere, the process cannot
    // be checked at all.
    const QString where =
        here ? QStringLiteral("this computer") : QStringLiteral("the computer \"%1\"").arg(holder.host);
    const QString why = here
        ? QStringLiteral("The folder's file system cannot tell whether that process still holds it.")
        : QStringLiteral("This computer cannot check whether that process still runs: the folder may have "
                         "come from that computer, or this computer's name may have changed.");
    // %3 appears twice in the text, and arg fills both places with the same location.
    return QStringLiteral("The preferences folder\n%1\nis marked as in use by process %2 on %3, "
                          "in its lock file\n%4\n\n%5\n\nIf no editor runs on this folder on %3, start anyway: "
                          "this one takes the folder over. Otherwise quit: two editors on one folder undo each "
                          "other's saved work.")
        .arg(shown(folder), QString::number(holder.pid), where, lockFile(folder), why);
}

QString unusableLockQuestion(const QString& folder, const EditorLock::Holder& holder)
{
    using EditorLock::Unusable;
    QString why;
    switch (holder.unusable) {
    case Unusable::Link:
        why = QStringLiteral("It is a symbolic link, which the editor does not follow.");
        break;
    case Unusable::Folder:
        why = QStringLiteral("It is a folder, not a file.");
        break;
    // No shares the NotAFile text, so the switch gives a reason even when called for a holder that
    // is not unusable.
    case Unusable::NotAFile:
    case Unusable::No:
        why = QStringLiteral("It is not an ordinary file.");
        break;
    case Unusable::NoAccess:
        // holder.error is turned into readable text with qt_error_string.
        why = QStringLiteral("It cannot be opened: %1.").arg(qt_error_string(holder.error));
        break;
    case Unusable::Stuck:
        why = QStringLiteral("It can be neither rewritten nor removed: %1.").arg(qt_error_string(holder.error));
        break;
    }
    return QStringLiteral("The preferences folder\n%1\nhas a lock file that this editor cannot check:\n%2\n\n%3\n\n"
                          "So this editor cannot tell whether another editor is using the folder. If none is, start "
                          "anyway: this one runs without a lock and leaves the file as it is. Otherwise quit: two "
                          "editors on one folder undo each other's saved work.\n\n"
                          "Removing that file while no editor runs on this folder ends this question.")
        .arg(shown(folder), lockFile(folder), why);
}

} // namespace StartupLock
