#pragma once

// Modal services (message boxes and the like) go through here so that tests
// and headless runs can script the answer. The widget layer installs the real
// dialogs at start-up; without one, a message is only logged.

#include <QString>
#include <functional>

namespace Shell {

void setMsgBoxHandler(std::function<void(const QString&)> handler);
void MsgBox(const QString& text);

} // namespace Shell
