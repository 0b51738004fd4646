// Renders both panels as the main window shows them, with the window's
// captions laid over them, and keeps the pictures for a person to look at.
#include "PanelFixture.h"

#include "panels/ui/AmpClass.h"
#include "panels/ui/CompClass.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/GonotGuard.h"

#include <QDir>
#include <QLabel>
#include <QWidget>

namespace {

// Left and top are window coordinates, which lay turns into panel coordinates. Size is the font's
// pixel size, and centred picks horizontal centring over left alignment.
struct Caption {
    int left, top, width, height;
    const char* text;
    int size;
    bool bold;
    bool centred;
    QColor colour;
};

// Captions over a panel, placed from window coordinates.
void lay(QWidget* panel, QPoint origin, std::initializer_list<Caption> captions)
{
    for (const Caption& c : captions) {
        auto* l = new QLabel(QString::fromLatin1(c.text), panel);
        // Subtracting the panel's origin turns window coordinates into panel coordinates. For
        // example, Treble at (218, 225) with origin (4, 184) lands at (214, 41) inside the amp
        // panel.
        l->setGeometry(c.left - origin.x(), c.top - origin.y(), c.width, c.height);
        QFont f = l->font();
        f.setPixelSize(c.size);
        f.setBold(c.bold);
        l->setFont(f);
        l->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        // The window's style sheet cascades to child widgets, so without the transparent
        // background each label would paint the window colour over the panel picture.
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.colour.name()));
    }
}

} // namespace

class PanelLook : public PanelTest {};

TEST_F(PanelLook, BothPanelsAsTheMainWindowShowsThem)
{
    QWidget window;
    window.resize(520, 240);
    window.setStyleSheet("background: #005279;");
    window.setAutoFillBackground(true);
    auto* amp = new AmpClass(&window);
    amp->move(4, 10);
    auto* comp = new CompClass(&window);
    // This puts the compressor at x = 4 + 350 - 4 + 10 = 360, below and right of the amp panel.
    comp->move(4 + 350 - 4 + 10, 132);
    main.amp = amp;
    main.comp = comp;

    const QColor white(0xFFFFFF);
    lay(amp, {4, 184},
        {{218, 225, 57, 14, "Treble", 11, false, true, white},
         {150, 225, 57, 14, "Middle", 11, false, true, white},
         {81, 225, 57, 14, "Bass", 11, false, true, white},
         {13, 225, 57, 14, "Drive", 11, false, true, white},
         {285, 225, 57, 14, "Volume", 11, false, true, white},
         {82, 205, 260, 14, "A-Class 30 Top Boost", 12, true, true, QColor(0xB9D0FD)},
         {13, 203, 38, 18, "Amp", 12, true, false, white},
         {343, 230, 70, 14, "Post-Treble", 10, false, true, white},
         {352, 205, 48, 16, "40", 11, false, false, white}});
    // Origin (350, 308) places Compressor at (361 - 350, 309 - 308) = (11, 1) inside the
    // compressor panel.
    lay(comp, {350, 308},
        {{361, 309, 85, 20, "Compressor", 12, true, false, white},
         {363, 327, 60, 14, "Compress", 11, false, true, white},
         {428, 333, 60, 13, "Volume", 10, false, true, white}});

    {
        // The guard lives only for this block, and the final check that nothing was sent covers
        // every SENDTARQPAR call below.
        GonotGuard quiet;
        // Each pair is parameter and value. Parameters 16 and 18 carry two nibbles: 6 * 16 + 7 =
        // 103 and 2 * 16 + 4 = 36.
        const int values[][2] = {{12, 63}, {13, 50}, {14, 42}, {15, 71}, {17, 88}, {16, 6 * 16 + 7}, {18, 2 * 16 + 4}};
        for (const auto& pv : values)
            Tarq_Functions_3::SENDTARQPAR(pv[0], pv[1], true);
    }
    window.show();
    // The window is shown first so that grab renders the laid-out children together with their
    // captions.
    const QImage shot = window.grab().toImage();
    const QString file = QDir::temp().filePath("vx_panels.png");
    ASSERT_TRUE(shot.save(file));
    // and enlarged, pixel for pixel, to judge the edges
    shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir::temp().filePath("vx_panels_x3.png"));

    // The panel's rounded corners let the window colour through.
    EXPECT_EQ(shot.pixelColor(4, 10), QColor(0x005279));
    // Parameter 12 was given 63, and the amp panel's knob for it shows that value as its caption.
    EXPECT_EQ(amp->ParNSH.at(12)->Caption, "63");
    EXPECT_EQ(comp->ParNSH.at(16)->Caption, "70");
    EXPECT_TRUE(sent().empty());
}
