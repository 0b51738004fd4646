/*
 * Shows two text listings side by side in one window at a time, kept through a guarded pointer
 * that goes null once the window, deleted on close, is gone. PrintS1 and PrintS2 each append a
 * line to their stored bytes and redisplay the whole listing with carriage returns turned into
 * newlines; ClearD empties both stores and both views. Once the window has been shown, each resize
 * lays out the two areas through layout.
 */
#include "conversion/ui/DebugC.h"

#include "app/ui/DocumentWindow.h"
#include "app/ui/QuitKey.h"
#include "app/ui/UiFont.h"
#include "editor/ui/LMain.h"
#include "protocol/A____A.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>

namespace {
QPointer<DebugC> g_window;

QString shown(const QByteArray& text)
{
    // The listings end their lines with carriage returns.
    return QString::fromLatin1(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

DebugC* DebugC::existing()
{
    return g_window;
}

DebugC* DebugC::instance()
{
    if (!g_window) {
        g_window = new DebugC;
        g_window->show();
    }
    return g_window;
}

DebugC::DebugC() : QWidget(LMain::existing())
{
    DocumentWindow::install(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preset Conversion "));
    QuitKey::install(this);
    setMinimumSize(64, 64);
    resize(1000, 361);
    ST1 = new QLabel(QStringLiteral("V2 Preset"), this);
    ST1->setGeometry(20, 7, 185, 20);
    ST2 = new QLabel(QStringLiteral("V3 Preset"), this);
    ST2->setGeometry(503, 7, 185, 20);
    for (QLabel* l : {ST1, ST2})
        l->setFont(UiFont::system(12));
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(0, 29, 500, 302);
    Text2 = new QPlainTextEdit(this);
    Text2->setGeometry(510, 29, 490, 302);
    for (QPlainTextEdit* t : {Text1, Text2}) {
        t->setFont(UiFont::system(12));
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

DebugC::~DebugC() = default;

void DebugC::ClearD()
{
    m_text1.clear();
    m_text2.clear();
    Text1->clear();
    Text2->clear();
}

void DebugC::PrintS1(const QByteArray& s)
{
    m_text1 += s + A____A::NL;
    Text1->setPlainText(shown(m_text1));
}

void DebugC::PrintS2(const QByteArray& s)
{
    m_text2 += s + A____A::NL;
    Text2->setPlainText(shown(m_text2));
}

// Each area is half the width less 30 and starts 29 below the top: at 1000 x 361 both are 470 x
// 332, the second at x 490 when done and at x 485 while dragging.
DebugC::Areas DebugC::layout(int w, int h, bool done)
{
    const int width = int(w / 2.0 - 30);
    const int height = h - 29;
    return {QRect(0, 29, width, height), QRect(width + (done ? 20 : 15), 29, width, height)};
}

void DebugC::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt reports one kind of resize: every change after the first show is
    // laid out as a completed one.
    if (!m_shown) {
        // Resizes before the window is first visible leave the constructor's geometry in place.
        m_shown = isVisible();
        if (!m_shown)
            return;
    }
    const Areas a = layout(event->size().width(), event->size().height(), true);
    Text1->setGeometry(a.text1);
    Text2->setGeometry(a.text2);
}
