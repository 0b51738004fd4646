#include "filterseq/ui/Runner.h"

#include "midi/Midi_ModuleState.h"

#include <QPainter>

namespace {
const QColor Strip(0x80, 0x80, 0x80);
} // namespace

Runner::Runner(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(659, 4);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Made at the strip's size at once, so the first paint keeps a marker
    // drawn before it.
    BUFF = QImage(size(), QImage::Format_RGB32);
    BUFF.fill(Strip);
    DotP = QImage(2, 4, QImage::Format_RGB32);
    DotP.fill(QColor(0xF8, 0xDC, 0x7E));
}

void Runner::RunBar(int step, bool redraw)
{
    if (step < 0 || step > 31)
        return;
    m_marker = Midi_Module::FSngPos[size_t(step)];
    BUFF.fill(Strip);
    QPainter p(&BUFF);
    p.drawImage(m_marker, 0, DotP);
    p.end();
    if (redraw)
        update();
}

void Runner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}
