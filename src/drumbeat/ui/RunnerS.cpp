/*
 * Keeps an off-screen image of the bar. RunBar redraws it only for a new step, grey with a
 * three-pixel red column at that step's BSngPos. paintEvent copies it whole and records which step
 * is now on screen.
 */
#include "drumbeat/ui/RunnerS.h"

#include "midi/Midi_ModuleState.h"

#include <QPainter>

namespace {
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Red = 0xFFFF0000;
} // namespace

RunnerS::RunnerS(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(653, 6);
    Event_Open();
}

void RunnerS::Event_Open()
{
    // DotP sets only the marker's width, 3 pixels; RunBar writes Red directly.
    BUFF = QImage(width(), height(), QImage::Format_RGB32);
    DotP = QImage(3, height(), QImage::Format_RGB32);
    DotP.fill(Red);
}

void RunnerS::init_BUFF()
{
    // gWidth and gHeight start at 0, so the first paint makes a fresh grey buffer and forgets the
    // marker, making the next RunBar draw it again.
    if (width() == gWidth && height() == gHeight)
        return;
    BUFF = QImage(width(), height(), QImage::Format_RGB32);
    gWidth = width();
    gHeight = height();
    BUFF.fill(Grey);
    m_bufferStep = -1;
}

void RunnerS::RunBar(int step, bool redraw)
{
    if (step < 0 || step > 31)
        return;
    if (step != m_bufferStep && !BUFF.isNull()) {
        BUFF.fill(Grey);
        const int x0 = Midi_Module::BSngPos[size_t(step)];
        for (int y = 0; y < BUFF.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(BUFF.scanLine(y));
            // The column is clipped to the buffer: with width 653, x0 = 650 draws 650..652 and x0
            // = -2 draws only column 0.
            for (int x = qMax(0, x0); x < qMin(x0 + DotP.width(), BUFF.width()); ++x)
                line[x] = Red;
        }
        m_bufferStep = step;
    }
    // A RunBar for the step already on screen asks for no repaint.
    if (redraw && m_bufferStep != m_shownStep)
        update();
}

void RunnerS::paintEvent(QPaintEvent*)
{
    init_BUFF();
    QPainter g(this);
    g.drawImage(0, 0, BUFF);
    m_shownStep = m_bufferStep;
}
