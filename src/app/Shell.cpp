#include "app/Shell.h"

#include <QtGlobal>

namespace Shell {

namespace {
std::function<void(const QString&)>& msgBoxHandler()
{
    static std::function<void(const QString&)> h;
    return h;
}
} // namespace

void setMsgBoxHandler(std::function<void(const QString&)> handler)
{
    msgBoxHandler() = std::move(handler);
}

void MsgBox(const QString& text)
{
    if (auto& h = msgBoxHandler())
        h(text);
    else
        qWarning("%s", qPrintable(text));
}

} // namespace Shell
