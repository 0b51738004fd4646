#include "bank/ui/TransferOwner.h"

#include "editor/ui/LMain.h"

#include <QApplication>
#include <QWidget>

namespace TransferOwner {

QWidget* window()
{
    QWidget* active = QApplication::activeWindow();
    // A drop-down box or another dialog is no window to stand on.
    if (active && (active->windowType() == Qt::Window || active->windowType() == Qt::Tool)
        && !(active->windowFlags() & Qt::FramelessWindowHint))
        return active;
    return LMain::instance();
}

} // namespace TransferOwner
