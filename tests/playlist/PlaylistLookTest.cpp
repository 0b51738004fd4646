// The playlist window with entries, one selected (written to VX_SHOT_DIR when
// it is set).
#include "PlaylistFixture.h"

namespace {

class PlaylistLook : public PlaylistFixture {};

TEST_F(PlaylistLook, EntriesWithOneSelected)
{
    Playlist* w = open();
    const char* presets[] = {"Clean Twin", "Crunch Stack", "Lead Drive", "Ambient Pad", "Funk Wah", "Metal Gate"};
    const char* beats[] = {"Rock 8th", "Shuffle", "Half Time", "Disco", "Funk 16th", "Double Kick"};
    for (int k = 0; k < 6; ++k)
        w->AddItem(presetMsg(k), drumMsg(k), QByteArray(presets[k]) + "   -   : " + beats[k]);
    w->selectRow(2);
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    const QString dir = qEnvironmentVariable("VX_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(dir + "/playlist.png");
    const QImage list = w->PyGrid->viewport()->grab().toImage();
    EXPECT_EQ(list.pixelColor(list.width() / 2, list.height() - 3), QColor(Qt::black)) << "a dark list";
    // White text on the dark rows, black text on the selected row's highlight.
    const auto lightPixels = [&](int row) {
        const QRect r = w->PyGrid->visualItemRect(w->PyGrid->topLevelItem(row));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = 0; x < list.width(); ++x)
                n += list.pixelColor(x, y).lightness() > 200;
        return n;
    };
    EXPECT_GT(lightPixels(1), 50);
    EXPECT_GT(lightPixels(3), 50);
    EXPECT_EQ(lightPixels(2), 0);
}

} // namespace
