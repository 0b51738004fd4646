#pragma once

// The shared prompts of the shell, scriptable like the other Shell services:
// the widget layer installs the real pop-up menu, question box and rename
// dialog at start-up; tests install handlers that answer at once. Without a
// handler a prompt answers as if the user had dismissed it.

#include <QByteArray>
#include <QList>
#include <functional>
#include <optional>

namespace Shell {

// A pop-up menu of items at the mouse moved by (dx, dy): the index of the
// chosen element, or -1. "-" elements are separators.
using PopMenuHandler = std::function<int(const QList<QByteArray>& items, int dx, int dy)>;
void setPopMenuHandler(PopMenuHandler handler);
int PopMenu(const QList<QByteArray>& items, int dx, int dy);

// A question with the buttons No, Cancel and OK: 2, 0 or 1; 0 also when the
// question is closed without a button.
using QuestionHandler = std::function<int(const QByteArray& text)>;
void setQuestionHandler(QuestionHandler handler);
int Question(const QByteArray& text);

// A new name for a record, starting from name: the text confirmed with OK, or
// nothing for Cancel.
using RenameHandler = std::function<std::optional<QByteArray>(const QByteArray& name)>;
void setRenameHandler(RenameHandler handler);
std::optional<QByteArray> EditName(const QByteArray& name);

// Opens a web address in the desktop's browser.
void setUrlOpener(std::function<void(const QByteArray& url)> opener);
void OpenURL(const QByteArray& url);

} // namespace Shell
