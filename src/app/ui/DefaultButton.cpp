#include "app/ui/DefaultButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace DefaultButton {

namespace {

// The push button of button's window other than button that has the focus,
// nullptr for none.
QPushButton* otherFocused(QPushButton* button, QWidget* focus)
{
    auto* focused = qobject_cast<QPushButton*>(focus);
    if (!focused || focused == button || focused->window() != button->window())
        return nullptr;
    return focused;
}

} // namespace

void install(QPushButton* button)
{
    // The button drawn as the default in the default button's stead.
    auto standIn = std::make_shared<QPointer<QPushButton>>();
    const auto follow = [button, standIn](QWidget* focus) {
        // A menu opened over the window has the focus only for a while.
        if (QApplication::activePopupWidget())
            return;
        QPushButton* focused = otherFocused(button, focus);
        if (*standIn && *standIn != focused)
            (*standIn)->setDefault(false);
        *standIn = focused;
        if (focused)
            focused->setDefault(true);
        button->setDefault(!focused);
    };
    follow(QApplication::focusWidget());
    QObject::connect(qApp, &QApplication::focusChanged, button,
                     [follow](QWidget*, QWidget* now) { follow(now); });
}

bool isReturn(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool pressOnReturn(const QKeyEvent* key, QPushButton* button)
{
    if (!isReturn(key))
        return false;
    // Only a button of this window: the key came to this window's handler,
    // whichever window's button has the focus now.
    if (QPushButton* focused = button ? otherFocused(button, QApplication::focusWidget()) : nullptr)
        button = focused;
    if (button && button->isVisible() && button->isEnabled())
        button->click();
    return true;
}

} // namespace DefaultButton
