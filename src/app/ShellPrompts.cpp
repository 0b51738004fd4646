/*
 * Keeps the scriptable pop-up menu, three-button question, rename and URL handlers in
 * function-local statics, each replaced whole by its set call. Each prompt calls its handler if
 * one is set. Otherwise it logs a warning and answers as dismissed: -1, 0 for Cancel, no name, or
 * no browser opened.
 */
#include "app/ShellPrompts.h"

#include <QtGlobal>

namespace Shell {

namespace {
PopMenuHandler& popMenuHandler()
{
    static PopMenuHandler h;
    return h;
}
QuestionHandler& questionHandler()
{
    static QuestionHandler h;
    return h;
}
RenameHandler& renameHandler()
{
    static RenameHandler h;
    return h;
}
std::function<void(const QByteArray&)>& urlOpener()
{
    static std::function<void(const QByteArray&)> h;
    return h;
}
} // namespace

void setPopMenuHandler(PopMenuHandler handler)
{
    popMenuHandler() = std::move(handler);
}

int PopMenu(const QList<QByteArray>& items, int dx, int dy)
{
    // The handler's index is returned unchecked; range and separator checks are left to callers
    // such as Port_Module::PopClickMenu.
    if (auto& h = popMenuHandler())
        return h(items, dx, dy);
    qWarning("Pop-up menu with no one to choose: dismissed");
    return -1;
}

void setQuestionHandler(QuestionHandler handler)
{
    questionHandler() = std::move(handler);
}

int Question(const QByteArray& text)
{
    // The answer is returned unchecked as well; MqBOX turns anything outside 0..2 into 0.
    if (auto& h = questionHandler())
        return h(text);
    qWarning("%s (no one to answer: Cancel)", text.constData());
    return 0;
}

void setRenameHandler(RenameHandler handler)
{
    renameHandler() = std::move(handler);
}

std::optional<QByteArray> EditName(const QByteArray& name)
{
    if (auto& h = renameHandler())
        return h(name);
    qWarning("Rename with no one to answer: Cancel");
    return std::nullopt;
}

void setUrlOpener(std::function<void(const QByteArray&)> opener)
{
    urlOpener() = std::move(opener);
}

void OpenURL(const QByteArray& url)
{
    if (auto& h = urlOpener())
        h(url);
    else
        qWarning("No browser to open %s", url.constData());
}

} // namespace Shell
