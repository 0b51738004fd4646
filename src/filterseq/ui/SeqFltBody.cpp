#include "filterseq/ui/SeqFltBody.h"

#include <QPainter>

namespace {

struct Line {
    int x1, y1, x2, y2;
};

// Frames of bar 1 and bar 2; the tops leave gaps for the titles.
constexpr Line kFrames[] = {
    {747, 17, 747, 166}, {609, 17, 747, 17}, {417, 168, 747, 168}, {276, 17, 412, 17}, {417, 17, 556, 17},
    {417, 17, 417, 166}, {412, 17, 412, 166}, {83, 168, 412, 168}, {83, 17, 83, 166},   {84, 17, 221, 17},
};

// Step numbers 1..16 of one bar, their canvas at (left, top).
void numbers(QPainter& p, int left, int top)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(0xE1, 0xE1, 0xE1));
    for (int n = 1; n <= 16; ++n)
        p.drawText(left + 3 + 20 * (n - 1), top + 10, QString::number(n));
}

} // namespace

SeqFltBody::SeqFltBody(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(760, 178);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SeqFltBody::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x07, 0x4B, 0x70));
    p.setPen(QColor(0x00, 0xFF, 0xFF));
    for (const Line& l : kFrames)
        p.drawLine(l.x1, l.y1, l.x2, l.y2);
    numbers(p, 90, 18);
    numbers(p, 425, 17);
}
