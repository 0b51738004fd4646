// What the user sees: the window mid-way through a line, with lit LEDs.
#include "SeqFltFixture.h"

#include <QDir>

class SeqFltLook : public SeqFltFixture {};

TEST_F(SeqFltLook, MidLineGestureWithLitLeds)
{
    std::vector<int> v;
    for (int s = 0; s < 32; ++s)
        v.push_back((s * 29 + 7) % 100 + (s % 5 == 0 ? 128 : 0));
    setSteps(v);
    showSteps();
    SeqFlt* f = window();
    f->showWithin();
    f->sfc->setMode(2);
    Midi_Module::SongPos = 6 * 9;
    Midi_Module::SysexFilter(QByteArray(1, char(0xF8)));
    down(f->sfc, {colX(18), levelY(15)});
    drag(f->sfc, {colX(26), levelY(85)});
    QApplication::processEvents();

    const QImage shot = f->grab().toImage();
    shot.save(QDir::temp().filePath("vx-seqflt-line.png"));
    const QPoint origin = f->body->mapTo(f, QPoint(0, 0));
    // A close look at the LEDs, bars and handles of the first bar.
    shot.copy(QRect(origin + QPoint(0, 0), QSize(260, 178)))
        .scaled(780, 534, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir::temp().filePath("vx-seqflt-zoom.png"));
    // The ground, a lit and a dark LED, a bar's cell, the line and the marker.
    EXPECT_EQ(shot.pixelColor(origin + QPoint(40, 100)), QColor(0x07, 0x4B, 0x70));
    EXPECT_NE(shot.pixelColor(origin + QPoint(StepRules::genLeft(0) + 6, 36)),
              shot.pixelColor(origin + QPoint(StepRules::genLeft(1) + 6, 36)));
    EXPECT_EQ(shot.pixelColor(origin + QPoint(88 + StepRules::thmLeft(1) + 10, 45 + 2)), QColor(0, 0, 0x59));
    const QPoint mid = (f->LineM->end1() + f->LineM->end2()) / 2;
    const QColor onLine = shot.pixelColor(origin + mid);
    EXPECT_GT(onLine.red(), 200);
    EXPECT_LT(onLine.blue(), 80);
    EXPECT_EQ(shot.pixelColor(origin + QPoint(88 + StepRules::fSngPos(9), 42)), QColor(0xF8, 0xDC, 0x7E));
    EXPECT_TRUE(f->StatV->isVisible());
    EXPECT_EQ(f->StatV->text(), "15 : 85");
    up(f->sfc, {colX(26), levelY(85)});
}
