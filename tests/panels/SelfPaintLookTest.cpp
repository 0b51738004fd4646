// Renders the main, drum-sequence and pedal panels as their windows show them,
// with the windows' captions laid over them, and keeps the pictures for a
// person to look at.
#include "support/NullViews.h"
#include "SelfPaintFixture.h"

#include "drumbeat/LDrum_Seq.h"
#include "editor/LMainView.h"
#include "panels/SeqSendRules.h"
#include "panels/ui/ExpClass.h"
#include "panels/ui/MainClass.h"
#include "panels/ui/SeqClass.h"
#include "protocol/GonotGuard.h"
#include "protocol/LMain_Module.h"

#include <QDir>
#include <QLabel>

namespace {

// This colour shows through the panels' rounded corners, which the tests check at each panel's
// top-left pixel.
const QColor WindowBack(0x005279);
const QColor White(0xFFFFFF);

struct Caption {
    int left, top, width, height;
    const char* text;
    int size;
    bool bold;
    Qt::Alignment align;
};

// Captions over a panel, placed from window coordinates.
void lay(QWidget* panel, QPoint origin, std::initializer_list<Caption> captions)
{
    for (const Caption& c : captions) {
        auto* l = new QLabel(QString::fromLatin1(c.text), panel);
        // For example, the main panel's origin (352, 26) places Tempo at (357 - 352, 35 - 26) =
        // (5, 9).
        l->setGeometry(c.left - origin.x(), c.top - origin.y(), c.width, c.height);
        QFont f = l->font();
        f.setPixelSize(c.size);
        f.setBold(c.bold);
        l->setFont(f);
        l->setAlignment(c.align | Qt::AlignVCenter);
        // The transparent background stops each label from inheriting the window's style-sheet
        // background and covering the panel picture.
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(White.name()));
    }
}

// The lit or unlit picture is chosen from iLedG[1] or iLedG[0]. The label is sized to the unlit
// picture.
void led(QWidget* panel, QPoint at, bool lit)
{
    auto* l = new QLabel(panel);
    l->setPixmap(QPixmap::fromImage(A____A::iLedG[lit ? 1 : 0]));
    l->move(at);
    l->resize(A____A::iLedG[0].size());
}

// Shows and grabs the window, then saves the picture once at full size and once enlarged three
// times with no smoothing. The returned image is what the pixel checks use.
QImage keep(QWidget& window, const char* name)
{
    window.show();
    const QImage shot = window.grab().toImage();
    shot.save(QDir::temp().filePath(QString::fromLatin1(name) + ".png"));
    shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir::temp().filePath(QString::fromLatin1(name) + "_x3.png"));
    return shot;
}

QWidget* backdrop(QWidget& window, QSize size)
{
    window.resize(size);
    window.setStyleSheet(QStringLiteral("background: %1;").arg(WindowBack.name()));
    window.setAutoFillBackground(true);
    return &window;
}

// The host hands the panel to any code that asks LMainSlot for MainC.
class Host : public NullLMainView {
public:
    MainClassView* MainC() override { return panel; }
    MainClassView* panel = nullptr;
};

} // namespace

class SelfPaintLook : public SelfPaintTest {};

TEST_F(SelfPaintLook, MainPanelInTheMainWindow)
{
    QWidget window;
    backdrop(window, {345, 118});
    auto* panel = new MainClass(&window);
    panel->move(10, 10);
    Host host;
    host.panel = panel;
    // The host stays registered until the picture is kept, so the SENDTARQMAIN calls below can
    // reach the panel through it.
    LMainSlot::set(&host);
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter;
    lay(panel, {352, 26},
        {{357, 35, 65, 15, "Tempo", 13, true, left},
         {440, 35, 60, 15, "Source", 11, false, left},
         {461, 52, 70, 16, "SYSTEM", 11, false, left},
         {461, 70, 102, 18, "DRUMBEAT", 11, false, left},
         {461, 90, 58, 18, "PRESET", 11, false, left},
         {534, 34, 60, 14, "Volume", 11, false, centre},
         {597, 34, 70, 14, "Mix/SEP Outs", 10, false, centre}});
    // The LEDs sit at x = 438 - 352 = 86 and y = 29, 48 and 67. Only the first one, beside SYSTEM,
    // is lit, which fits the source 0 set below.
    for (int k = 0; k < 3; ++k)
        led(panel, QPoint(438 - 352, 55 + 19 * k - 26), k == 0);
    {
        GonotGuard quiet;
        A____A::GMVal[8] = 0;
        LMain_Module::SENDTARQMAIN(2, 124, true);
        LMain_Module::SENDTARQMAIN(3, 82, true);
        LMain_Module::SENDTARQMAIN(7, 38, true);
    }
    const QImage shot = keep(window, "vx_mainpanel");
    LMainSlot::clear(&host);

    // the skin's rounded corner lets the window through; the tempo frame is drawn
    EXPECT_EQ(shot.pixelColor(10, 10), WindowBack);
    // Pixel (85, 9) lies on the top edge of the tempo frame (5, 9, 162, 80), whose x range is 5 to
    // 166.
    EXPECT_EQ(panel->BUFF.pixelColor(5 + 80, 9), QColor(0xC0C0C0));
    EXPECT_EQ(panel->ParNSH.at(7)->Caption, "i 12");
    EXPECT_TRUE(sent.empty());
}

TEST_F(SelfPaintLook, DrumSequencePanelInTheDrumBeatWindow)
{
    QWidget window;
    backdrop(window, {443, 106});
    auto* panel = new SeqClass(&window);
    panel->move(10, 10);
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter;
    lay(panel, {134, 212},
        {{136, 216, 71, 14, "Seq Volume", 11, false, centre},
         {231, 216, 65, 14, "Send To:", 11, false, left},
         {220, 229, 61, 15, "Delay", 11, false, left},
         {220, 252, 61, 15, "Filter", 11, false, left},
         {220, 274, 61, 15, "Reverb", 11, false, left},
         {347, 216, 65, 14, "Treble/Dist", 11, false, centre},
         {401, 216, 70, 14, "Timebase", 11, false, centre},
         {464, 216, 87, 14, "System Tempo", 11, false, centre}});
    // A knob's value and its shown text are set separately: SetValueQ sets the value and ParValueQ
    // sets the text.
    const struct {
        int knob, value;
        const char* text;
    } shown[] = {{0, 80, "80"}, {1, 35, "35"}, {2, 14, "Dist 4"}, {3, 2, "1/16"}, {8, 112, "112 BPM"}};
    for (const auto& s : shown) {
        panel->SetValueQ(s.knob, s.value, false);
        panel->ParValueQ(s.knob, s.text, false);
    }
    // ParLedQSet marks Filter as the lit destination, and the panel keeps it in ParLedQVal.
    panel->ParLedQSet(SeqSendRules::Filter, false);
    const QImage shot = keep(window, "vx_seqpanel");
    EXPECT_EQ(shot.pixelColor(10, 10), WindowBack);
    EXPECT_EQ(panel->ParLedQVal, SeqSendRules::Filter);
}

TEST_F(SelfPaintLook, PedalPanelInThePedalWindow)
{
    QWidget window;
    backdrop(window, {141, 132});
    auto* panel = new ExpClass(&window);
    panel->move(70, 5);
    // the window's rows and amount labels, left of the panel
    auto* labels = new QWidget(&window);
    labels->setGeometry(0, 5, 70, 122);
    // Origin (284, 0) places Pedal 1 at (6, 10) inside the strip. The strip sits 5 pixels down, so
    // the caption appears at (6, 15) in the window.
    lay(labels, {284, 0},
        {{290, 10, 60, 14, "Pedal 1", 11, true, Qt::AlignLeft},
         {309, 26, 41, 16, "-19", 11, false, Qt::AlignLeft},
         {290, 75, 60, 14, "Pedal 2", 11, true, Qt::AlignLeft},
         {309, 91, 41, 16, "Scale", 11, false, Qt::AlignLeft}});
    panel->SetValue(25, 80, false);
    panel->SetValue(26, 199, false);
    keep(window, "vx_pedalpanel");
    EXPECT_EQ(panel->ParNSH.at(26)->KnobIndex, 55);
}
