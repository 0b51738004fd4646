#include "app/ui/DefaultButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace DefaultButton {

bool isReturn(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool pressOnReturn(const QKeyEvent* key, QPushButton* button)
{
    if (!isReturn(key))
        return false;
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && button && focused->window() == button->window())
        button = focused;
    if (button && button->isVisible() && button->isEnabled())
        button->click();
    return true;
}

} // namespace DefaultButton
