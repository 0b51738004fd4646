/*
 * Binds Ctrl+Q to App::Quit in one window, so the key also quits from windows the main bar's
 * shortcut misses.
 */
#include "app/ui/QuitKey.h"

#include "app/App.h"

#include <QShortcut>
#include <QWidget>

namespace QuitKey {

void install(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    key->setObjectName(QStringLiteral("QuitKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [] { App::Quit(); });
}

} // namespace QuitKey
