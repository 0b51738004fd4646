/*
 * Paints sixteen numbers counting up from the first one given, so 17 gives 17 to 32. Each is
 * placed by stripTextLeft from its index and measured width on a baseline 10 pixels down, and
 * presses pass through to what lies below.
 */
#include "drumbeat/ui/StepStrip.h"

#include "app/ui/UiFont.h"
#include "drumbeat/LSeqGeometry.h"

#include <QFontMetrics>
#include <QPainter>

StepStrip::StepStrip(int firstNumber, QWidget* parent) : QWidget(parent), m_first(firstNumber)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFont(UiFont::named(QStringLiteral("Arial"), 9));
}

void StepStrip::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(Qt::black);
    g.setFont(font());
    const QFontMetrics fm(font());
    for (int i = 0; i < 16; ++i) {
        const QString t = QString::number(m_first + i);
        g.drawText(LSeqGeometry::stripTextLeft(i, fm.horizontalAdvance(t)), 10, t);
    }
}
