/*
 * Shows the SysEx traffic log in a window. The log is a deque of CR LF lines, capped at kMaxLines,
 * and the text area mirrors it. PrintXR and PrintXS add log lines, while the Print* calls only
 * append to the shown text and mark it as differing, so the next log line redraws the whole log.
 * The window registers with DebugSlot when built and unregisters when destroyed, and a timer
 * refreshes the lost-input count every 500 ms.
 */
#include "midi/ui/Debug.h"

#include "app/ui/DocumentWindow.h"
#include "app/ui/QuitKey.h"
#include "midi/DebugLine.h"
#include "platform/MidiByteRing.h"
#include "protocol/A____A.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

namespace {

QFont sizedFont(int px)
{
    QFont f = QApplication::font();
    f.setPixelSize(px);
    return f;
}

QString shown(const QByteArray& bytes)
{
    return QString::fromLatin1(DebugLine::forDisplay(bytes));
}

} // namespace

void Debug::registerView()
{
    DebugSlot::setFactory([]() -> DebugView* { return instance(); });
}

Debug* Debug::instance()
{
    // The constructor registers the window, so an open one is reused.
    if (auto* v = dynamic_cast<Debug*>(DebugSlot::peek()))
        return v;
    auto* w = new Debug;
    w->show();
    return w;
}

void Debug::bringToFront()
{
    show();
    raise();
    activateWindow();
}

Debug::Debug()
{
    // Deletion runs the destructor, which clears DebugSlot; the next log call then builds a new
    // window with an empty log.
    setAttribute(Qt::WA_DeleteOnClose); // closing discards the window and its log
    DocumentWindow::install(this);
    setWindowTitle("Debug");
    QuitKey::install(this);
    setFixedSize(491, 300);

    BevelButton1 = new QPushButton("Copy", this);
    BevelButton1->setGeometry(405, 22, 60, 22);
    BevelButton1->setFont(sizedFont(12));

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(12, 8, 374, 272);
    Text1->setFont(sizedFont(12));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFrameShape(QFrame::Box);
    // The shown text is capped like the log, so both hold the same number of lines.
    Text1->setMaximumBlockCount(kMaxLines);
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(pal);

    BevelButton2 = new QPushButton("Clear", this);
    BevelButton2->setGeometry(405, 56, 60, 22);
    BevelButton2->setFont(sizedFont(12));

    LostLab = new QLabel(this);
    LostLab->setGeometry(392, 248, 96, 32);
    LostLab->setFont(sizedFont(10));
    LostLab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LostLab->setWordWrap(true);
    LostLab->setToolTip("MIDI messages dropped since start: they came in faster than they were handled");
    showLost();
    auto* lostTimer = new QTimer(this);
    connect(lostTimer, &QTimer::timeout, this, &Debug::showLost);
    lostTimer->start(500);

    for (QPushButton* b : {BevelButton1, BevelButton2}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }

    connect(BevelButton1, &QPushButton::clicked, this, &Debug::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &Debug::BevelButton2_Action);
    // textChanged also fires for the window's own writes. m_writing tells them apart, so only
    // outside edits mark the text as differing.
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_writing)
            m_shownDiffers = true;
    });

    DebugSlot::set(this);
}

Debug::~Debug()
{
    DebugSlot::clear(this);
}

QByteArray Debug::DebStr() const
{
    QByteArray all;
    for (const auto& l : m_lines)
        all += l;
    return all;
}

void Debug::PrintXR(const QByteArray& msg)
{
    addLine(DebugLine::logLine(false, msg));
}

void Debug::PrintXS(const QByteArray& msg)
{
    addLine(DebugLine::logLine(true, msg));
}

void Debug::showLost()
{
    LostLab->setText("Input lost:\n" + QString::number(MidiByteRing::droppedEverywhere()));
}

void Debug::addLine(const QByteArray& line)
{
    showLost();
    m_lines.push_back(line);
    // For example, the 5001st line pushes out the oldest.
    while (m_lines.size() > size_t(kMaxLines))
        m_lines.pop_front();

    m_writing = true;
    if (m_shownDiffers) {
        // Typed text or Print output gives way to the log, as a new line always did.
        QByteArray all = DebugLine::forDisplay(DebStr());
        all.chop(1);
        Text1->setPlainText(QString::fromLatin1(all));
        m_shownDiffers = false;
    } else {
        QByteArray one = line;
        one.chop(2); // CR LF: each line is a block of its own
        Text1->appendPlainText(QString::fromLatin1(one));
    }
    m_writing = false;
    // Keeps the newest line in view.
    Text1->verticalScrollBar()->setValue(Text1->verticalScrollBar()->maximum());
}

void Debug::ClearD()
{
    m_lines.clear();
    // Clearing is guarded like any other own write. Afterwards the empty text matches the empty
    // log again, so the flag is reset.
    m_writing = true;
    Text1->clear();
    m_writing = false;
    m_shownDiffers = false;
}

void Debug::BevelButton1_Action()
{
    QApplication::clipboard()->setText(QString::fromLatin1(DebStr()));
}

void Debug::BevelButton2_Action()
{
    ClearD();
}

QByteArray Debug::lineEnd() const
{
    // Uses the program's line ending, and CR when it is empty.
    return A____A::NL.isEmpty() ? QByteArray("\r") : A____A::NL;
}

void Debug::appendShown(const QByteArray& text)
{
    // Writes into the text area the user also types into; the next log line
    // shows the log again.
    QTextCursor c(Text1->document());
    c.movePosition(QTextCursor::End);
    c.insertText(shown(text));
    m_shownDiffers = true;
}

void Debug::Print(const QByteArray& s)
{
    appendShown(s + lineEnd());
    // Print and PrintI also put the value in the window title.
    setWindowTitle(QString::fromLatin1(s));
}

void Debug::PrintI(int n)
{
    appendShown(QByteArray::number(n) + lineEnd());
    setWindowTitle(QString::number(n));
}

void Debug::PrintX(const QByteArray& s)
{
    // Always ends in CR LF, not lineEnd. For example, 3 bytes show as "(3) " followed by their hex
    // list.
    appendShown("(" + QByteArray::number(s.size()) + ") " + DebugLine::hexList(s) + "\r\n");
}

void Debug::PrintC(int a, int b, int c)
{
    // Upper-case hex without padding, so 10 shows as "A".
    const auto h = [](int v) { return QByteArray::number(v, 16).toUpper(); };
    appendShown(h(a) + ' ' + h(b) + ' ' + h(c) + lineEnd());
}

void Debug::PrintS(const QByteArray& s)
{
    appendShown(s + lineEnd());
}

void Debug::PrintIL(int n)
{
    // Adds no line end, so further values continue the same line after a space.
    appendShown(' ' + QByteArray::number(n));
}

void Debug::PrintXL(const QByteArray& s, int n)
{
    // n is clamped to 0..size, but the shown size stays the full length. For example, 10 bytes
    // with n = 4 give "(10) " and 4 hex bytes, and n = -2 gives none.
    const int k = qBound(0, n, int(s.size()));
    appendShown("(" + QByteArray::number(s.size()) + ") " + DebugLine::hexList(s.left(k)) + "\r\n");
}
