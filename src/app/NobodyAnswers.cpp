/*
 * Swaps the Shell's message, yes/no and file-chooser handlers for ones that need no user. The
 * constructor saves the three handlers it displaces and the destructor sets them back. fromNowOn
 * installs the same three replacements and saves nothing.
 */
#include "app/NobodyAnswers.h"

#include "app/App.h"
#include "editor/StatusNotice.h"

#include <utility>

namespace {

void keep(const QString& text)
{
    qWarning("%s", qPrintable(text));
    StatusNotice::keepForNextStart(text.toLatin1());
    // A run that goes on (a checkpoint) says it on the status line as well.
    if (!App::Quitting)
        StatusNotice::show(text.toLatin1());
}

bool no(const QString&)
{
    return false;
}

QString none(const Shell::FileRequest&)
{
    return {};
}

} // namespace

NobodyAnswers::NobodyAnswers()
    : m_box(Shell::replaceMsgBoxHandler(keep))
    , m_ask(Shell::replaceAskHandler(no))
    , m_chooser(Shell::replaceFileChooser(none))
{
}

// The saved handlers are set back unconditionally, so any handler installed by other code while
// this object lived is overwritten.
NobodyAnswers::~NobodyAnswers()
{
    Shell::setMsgBoxHandler(std::move(m_box));
    Shell::setAskHandler(std::move(m_ask));
    Shell::setFileChooser(std::move(m_chooser));
}

void NobodyAnswers::fromNowOn()
{
    Shell::setMsgBoxHandler(keep);
    Shell::setAskHandler(no);
    Shell::setFileChooser(none);
}
