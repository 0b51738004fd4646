#pragma once

// Modal services (message boxes, questions, file choosers) go through here so
// that tests and headless runs can script the answer. The widget layer
// installs the real dialogs at start-up; without one, a message is only
// logged, a question answers no and a file chooser answers cancel.

#include <QString>
#include <functional>

namespace Shell {

void setMsgBoxHandler(std::function<void(const QString&)> handler);
// Sets a handler for a while: the one it replaces, to be set back.
std::function<void(const QString&)> replaceMsgBoxHandler(std::function<void(const QString&)> handler);
void MsgBox(const QString& text);

// A yes/no question; true for yes.
void setAskHandler(std::function<bool(const QString&)> handler);
std::function<bool(const QString&)> replaceAskHandler(std::function<bool(const QString&)> handler);
bool Ask(const QString& text);

// A question whose two buttons say what they do (e.g. "Start Anyway" and
// "Quit"): true for the first. The second, the safe one, is the default and
// the answer when the question is closed or nobody can answer.
struct ActionQuestion {
    QString text;
    QString action;
    QString safe;
};
void setActionQuestionHandler(std::function<bool(const ActionQuestion&)> handler);
bool AskAction(const ActionQuestion& question);

// What a file dialog is asked for.
struct FileRequest {
    bool save = false;
    QString title;
    QString filter;        // the dialog's filter text, e.g. "VX3 files (*.vx3)"
    QString defaultSuffix; // without its dot; appended by a save dialog to a bare name
};

// The chosen file's path, or an empty text when the user cancelled.
void setFileChooser(std::function<QString(const FileRequest&)> chooser);
std::function<QString(const FileRequest&)> replaceFileChooser(std::function<QString(const FileRequest&)> chooser);
QString ChooseFile(const FileRequest& request);

} // namespace Shell
