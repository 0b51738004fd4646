#include "app/ui/ShellDialogs.h"

#include "app/App.h"
#include "app/Shell.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ShellDialogs {

namespace {
QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

QString chooseFile(const Shell::FileRequest& r)
{
    QFileDialog dlg(parentWindow(), r.title);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!r.filter.isEmpty())
        dlg.setNameFilter(r.filter);
    // With the suffix the dialog itself adds the extension to a bare name and
    // asks before replacing the file that name really means.
    if (r.save && !r.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(r.defaultSuffix);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}
bool askAction(const Shell::ActionQuestion& q)
{
    QMessageBox box(QMessageBox::Warning, QString(), q.text, QMessageBox::NoButton, parentWindow());
    // A folder's name is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* action = box.addButton(q.action, QMessageBox::AcceptRole);
    QPushButton* safe = box.addButton(q.safe, QMessageBox::RejectRole);
    box.setDefaultButton(safe);
    box.setEscapeButton(safe);
    box.exec();
    return box.clickedButton() == action;
}
} // namespace

void install()
{
    Shell::setMsgBoxHandler([](const QString& text) {
        // A quit may come from a terminal (Ctrl+C, a closed window) whose
        // user is not looking at the editor: why it waits is said there too.
        if (App::Quitting)
            qWarning("%s", qPrintable(text));
        QMessageBox::information(parentWindow(), QString(), text);
    });
    Shell::setAskHandler([](const QString& text) {
        return QMessageBox::question(parentWindow(), QString(), text) == QMessageBox::Yes;
    });
    Shell::setActionQuestionHandler(askAction);
    Shell::setFileChooser(chooseFile);
}

} // namespace ShellDialogs
