/*
 * Points Shell's pop-up menu, question, rename and link-opening hooks at the Qt-side
 * implementations.
 */
#include "app/ui/PromptDialogs.h"

#include "app/ShellPrompts.h"
#include "app/ui/MesQ.h"
#include "app/ui/PopMenu.h"
#include "app/ui/RenameX.h"

#include <QDesktopServices>
#include <QUrl>

namespace PromptDialogs {

void install()
{
    Shell::setPopMenuHandler(PopMenu::exec);
    Shell::setQuestionHandler(MesQ::ask);
    Shell::setRenameHandler(RenameX::editName);
    // The URL bytes are read as Latin-1, and whether opening succeeded is not reported.
    Shell::setUrlOpener([](const QByteArray& url) { QDesktopServices::openUrl(QUrl(QString::fromLatin1(url))); });
}

} // namespace PromptDialogs
