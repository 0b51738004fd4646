/*
 * Keeps one replaceable handler per modal service in function-local statics and routes MsgBox,
 * Ask, AskAction and ChooseFile through it. A set call overwrites the handler. A replace call does
 * the same but hands back the previous handler so the caller can set it back. With no handler
 * installed, each service logs a warning and gives the dismissed answer.
 */
#include "app/Shell.h"

#include <QtGlobal>

#include <utility>

namespace Shell {

namespace {
// Each handler is a function-local static, built on first use, so it exists whenever a set call or
// a service first reaches it.
std::function<void(const QString&)>& msgBoxHandler()
{
    static std::function<void(const QString&)> h;
    return h;
}
std::function<bool(const QString&)>& askHandler()
{
    static std::function<bool(const QString&)> h;
    return h;
}
std::function<bool(const ActionQuestion&)>& actionQuestionHandler()
{
    static std::function<bool(const ActionQuestion&)> h;
    return h;
}
std::function<QString(const FileRequest&)>& fileChooser()
{
    static std::function<QString(const FileRequest&)> h;
    return h;
}
} // namespace

void setMsgBoxHandler(std::function<void(const QString&)> handler)
{
    msgBoxHandler() = std::move(handler);
}

std::function<void(const QString&)> replaceMsgBoxHandler(std::function<void(const QString&)> handler)
{
    // std::exchange stores the new handler and returns the old one in one step. An empty previous
    // handler comes back empty, and setting that back restores the logging fallback.
    return std::exchange(msgBoxHandler(), std::move(handler));
}

void MsgBox(const QString& text)
{
    if (auto& h = msgBoxHandler())
        h(text);
    else
        qWarning("%s", qPrintable(text));
}

void setAskHandler(std::function<bool(const QString&)> handler)
{
    askHandler() = std::move(handler);
}

std::function<bool(const QString&)> replaceAskHandler(std::function<bool(const QString&)> handler)
{
    return std::exchange(askHandler(), std::move(handler));
}

bool Ask(const QString& text)
{
    if (auto& h = askHandler())
        return h(text);
    qWarning("%s (no one to answer: no)", qPrintable(text));
    return false;
}

void setActionQuestionHandler(std::function<bool(const ActionQuestion&)> handler)
{
    actionQuestionHandler() = std::move(handler);
}

bool AskAction(const ActionQuestion& question)
{
    if (auto& h = actionQuestionHandler())
        return h(question);
    // The log names the safe button because false, the safe answer, is what is returned.
    qWarning("%s (no one to answer: %s)", qPrintable(question.text), qPrintable(question.safe));
    return false;
}

void setFileChooser(std::function<QString(const FileRequest&)> chooser)
{
    fileChooser() = std::move(chooser);
}

std::function<QString(const FileRequest&)> replaceFileChooser(std::function<QString(const FileRequest&)> chooser)
{
    return std::exchange(fileChooser(), std::move(chooser));
}

QString ChooseFile(const FileRequest& request)
{
    if (auto& h = fileChooser())
        return h(request);
    qWarning("%s: no file dialog available", qPrintable(request.title));
    return {};
}

} // namespace Shell
