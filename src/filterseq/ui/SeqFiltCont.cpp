/*
 * Shows 32 step bars and their numbers, composed cell by cell into BUFF, a back buffer of the
 * widget's size. Value holds the shown levels and mValue the last one painted, so SetValue
 * repaints only on change. Qt mouse events arrive as Event_* calls in control coordinates. In Mode
 * 0 a drag edits the step pressed, in any other mode it edits the step under the pointer, and Mode
 * 2 only reports line points as signals without changing levels. The wheel changes one step by the
 * preference step size.
 */
#include "filterseq/ui/SeqFiltCont.h"

#include "app/Pref_Module.h"
#include "filterseq/StepRules.h"
#include "filterseq/ui/SeqFltPictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
constexpr QRgb CellFill = 0x000059;
// The level area takes rows 0..108, and the number strip starts at row 109.
constexpr int CellRows = 109;
constexpr int StripRows = 16;
} // namespace

SeqFiltCont::SeqFiltCont(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(659, 122);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    BUFF = QImage(size(), QImage::Format_RGB32);
    // The gap between the bars and the right end are never painted by a step.
    BUFF.fill(QColor(0x07, 0x4B, 0x70));
}

void SeqFiltCont::setDrawCursor(bool on)
{
    if (on)
        setCursor(SeqFltPictures::drawCursor());
    else
        unsetCursor();
}

void SeqFiltCont::SetValue(int step, int value)
{
    if (step < 0 || step > 31)
        return;
    // Value is stored even when it is unchanged; only a difference from mValue repaints the cell.
    Value[size_t(step)] = value;
    if (Value[size_t(step)] != mValue[size_t(step)]) {
        mValue[size_t(step)] = Value[size_t(step)];
        PaintMe(step, true);
    }
}

void SeqFiltCont::Increment(int step, int delta)
{
    if (step < 0 || step > 31)
        return;
    const int n = Value[size_t(step)] + delta;
    // An out-of-range result is rejected outright rather than clamped: level 97 with a step of 5
    // stays at 97.
    if (n < 0 || n > 99 || n == mValue[size_t(step)])
        return;
    Value[size_t(step)] = n;
    // Value already holds n here, so a receiver reading Value sees the new level before the cell
    // is repainted.
    emit ValueChanged(step);
    SetValue(step, n);
}

void SeqFiltCont::PaintMe(int step, bool redraw)
{
    if (step < 0 || step > 31)
        return;
    const int left = StepRules::thmLeft(step);
    const int w = StepRules::paintedWidth(step);
    QPainter p(&BUFF);
    p.fillRect(left, 0, w, CellRows, QColor::fromRgb(CellFill));
    p.setClipRect(left, 0, w, CellRows);
    const QImage bar = SeqFltPictures::bar();
    // The bar image's top sits at 100 - level (level 0 at row 100, level 99 at row 1), and the
    // clip cuts it off at the cell. A null image leaves the cell empty.
    if (!bar.isNull())
        p.drawImage(left + 1, 100 - Value[size_t(step)], bar);
    p.setClipRect(left, CellRows, w, StripRows);
    p.fillRect(left, CellRows, w, StripRows, QColor::fromRgb(CellFill));
    QFont f = QApplication::font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    // The number's baseline is row 121, inside the strip.
    p.drawText(left + 4, CellRows + 12, QString::number(Value[size_t(step)]));
    p.end();
    if (redraw) {
        update(left, 0, w, CellRows);
        update(left, CellRows, w, StripRows);
    }
}

void SeqFiltCont::Event_MouseDown(int x, int y)
{
    // A press in a gap between columns keeps the previous BarIndex, so a line started there begins
    // at the step pressed last.
    if (const auto s = StepRules::stepUnder(x))
        BarIndex = *s;
    if (Mode == 2) {
        YYY1 = StepRules::levelFromY(y);
        XXX1 = BarIndex;
        emit LineON(XXX1, YYY1);
    }
}

void SeqFiltCont::Event_MouseDrag(int x, int y)
{
    // Repeated points are dropped.
    if (x == mx && y == my)
        return;
    mx = x;
    my = y;
    // In Mode 0 the pressed step keeps following y even after the pointer leaves its column.
    int step = BarIndex;
    if (Mode != 0) {
        const auto s = StepRules::stepUnder(x);
        // In the other modes, a drag over a gap does nothing.
        if (!s)
            return;
        step = *s;
        if (Mode == 2) {
            emit LineDRAG(step, StepRules::levelFromY(y));
            return;
        }
    }
    // The level is stored before the signal, so the handler reads it from Value.
    SetValue(step, StepRules::levelFromY(y));
    emit ValueChanged(step);
}

void SeqFiltCont::Event_MouseUp(int x, int y)
{
    if (Mode != 2)
        return;
    const auto s = StepRules::stepUnder(x);
    // Releasing a line over a gap cancels it instead of ending it.
    if (!s) {
        emit LineCancel();
        return;
    }
    YYY2 = StepRules::levelFromY(y);
    XXX2 = *s;
    emit LineOFF(XXX2, YYY2);
}

void SeqFiltCont::Event_MouseMove(int x, int y)
{
    // The hover position is stored in every mode; only line mode reports it.
    msX = x;
    msY = y;
    if (Mode != 2)
        return;
    if (const auto s = StepRules::stepUnder(x))
        emit LinePOINT(*s, StepRules::levelFromY(y));
    else
        emit LineCancel();
}

void SeqFiltCont::Event_MouseWheel(int x, int deltaY)
{
    // Only the sign of deltaY counts; the size comes from Pref_Control[0].
    if (deltaY == 0)
        return;
    int step = BarIndex;
    if (Mode != 0) {
        // Draw and line mode edit the step under the pointer, none elsewhere.
        const auto s = StepRules::stepUnder(x);
        if (!s)
            return;
        step = *s;
    }
    const int d = Pref_Module::Pref_Control[0];
    Increment(step, deltaY > 0 ? d : -d);
}

void SeqFiltCont::paintEvent(QPaintEvent*)
{
    // Every paint recomposes all 32 cells before copying the buffer.
    for (int s = 0; s < 32; ++s)
        PaintMe(s, false);
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

void SeqFiltCont::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // m_pressed is what separates drags from hover moves in mouseMoveEvent.
    m_pressed = true;
    const QPoint p = e->position().toPoint();
    Event_MouseDown(p.x(), p.y());
}

void SeqFiltCont::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (m_pressed)
        Event_MouseDrag(p.x(), p.y());
    else
        Event_MouseMove(p.x(), p.y());
}

void SeqFiltCont::mouseReleaseEvent(QMouseEvent* e)
{
    // A release with no press seen here is ignored.
    if (e->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    const QPoint p = e->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void SeqFiltCont::wheelEvent(QWheelEvent* e)
{
    // As on the knob panels: a turn away from the user counts as scrolling
    // up, and parts of a notch add up to whole steps.
    constexpr int Notch = 120;
    // angleDelta +120 makes the rest -120, which gives one call with -1. Two +60 events add up to
    // the same single call, and any remainder carries over.
    m_wheelRest -= e->angleDelta().y();
    const int x = int(e->position().x());
    while (m_wheelRest >= Notch || m_wheelRest <= -Notch) {
        const int sign = m_wheelRest > 0 ? 1 : -1;
        m_wheelRest -= sign * Notch;
        Event_MouseWheel(x, sign);
    }
    // Ignoring the event lets it propagate to the parent.
    e->ignore();
}

void SeqFiltCont::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // The window hides the line read-out on this signal.
    emit MouseExit();
}
