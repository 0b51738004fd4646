// What the window looks like with a busy drum beat: every text whole, and a
// picture in the temporary folder for a look.
#include "DrumFixture.h"

#include "drumbeat/ui/RunnerS.h"
#include "support/TextFit.h"

#include <QDir>

namespace {

TEST_F(DrumFixture, ABusyDrumBeatLooksFinished)
{
    QByteArray v(44, '\0');
    const int head[] = {78, 130, 14, 2, 31, 57, 76, 25, 124};
    for (int i = 0; i < 9; ++i)
        v[i] = char(head[i]);
    for (int s = 0; s < 32; ++s) {
        const int kick = s % 8 == 0 ? 3 : (s % 8 == 6 ? 1 : 0);
        const int snare = s % 8 == 4 ? 3 : (s % 16 == 14 ? 2 : 0);
        const int hats = s % 2 == 0 ? 2 : 1;
        const int perc = s % 16 == 11 ? 3 : (s % 5 == 0 ? 1 : 0);
        v[12 + s] = char(kick + 4 * snare + 16 * hats + 64 * perc);
    }
    A____A::GMVal[8] = 1;
    show(v);
    Midi_Module::BSngPos[5] = LSeqGeometry::bSngPos(5);
    w->runner()->grab();
    w->runBar(5, true);
    const QImage shot = w->body()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(992, 304));
    EXPECT_EQ(TextFit::describe(TextFit::faults(w)), "");
    shot.save(QDir::temp().filePath(QStringLiteral("vx_drumbeat.png")));
}

} // namespace
