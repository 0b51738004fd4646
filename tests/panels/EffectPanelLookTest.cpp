// Renders the effect, delay and reverb panels and the effect-order backdrop
// as the main window and the template windows show them, with the windows'
// labels laid over them, and keeps the pictures for a person to look at.
#include "EffectPanelFixture.h"

#include "panels/ui/FXOClass.h"

#include <QDir>
#include <QLabel>

namespace {

// One label to lay over a window: its rectangle in window coordinates, its text, a pixel font
// size, whether it is bold, and its text colour.
struct Caption {
    int left, top, width, height;
    const char* text;
    int size;
    bool bold;
    QColor colour;
};

// Colours are written as 0xRRGGBB. WindowBack is the colour windowOf paints, so a grabbed pixel
// equal to it means the window shows through at that spot.
const QColor White(0xFFFFFF);
const QColor Orange(0xFFB062);
const QColor Blue(0xB9D0FD);
const QColor WindowBack(0x005279);

// Labels of a window, placed in window coordinates.
void lay(QWidget* window, std::initializer_list<Caption> captions)
{
    // Each label is a child of the window, which deletes it along with itself. Because it is
    // created after the panel, each label stacks above the panel.
    for (const Caption& c : captions) {
        auto* l = new QLabel(QString::fromUtf8(c.text), window);
        l->setGeometry(c.left, c.top, c.width, c.height);
        QFont f = l->font();
        f.setPixelSize(c.size);
        f.setBold(c.bold);
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // The transparent background lets the panel drawn below show between the letters.
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.colour.name()));
    }
}

QWidget* windowOf(int w, int h)
{
    // The caller takes ownership. Every test wraps the result in a unique_ptr, so panels and
    // labels are freed with it.
    auto* window = new QWidget;
    window->resize(w, h);
    window->setStyleSheet("background: #005279;");
    window->setAutoFillBackground(true);
    return window;
}

QImage keep(QWidget* window, const char* name)
{
    window->show();
    const QImage shot = window->grab().toImage();
    // The picture goes to the system temporary directory under the given name, replacing one from
    // an earlier run. A failed save does not fail the test.
    shot.save(QDir::temp().filePath(QString::fromLatin1(name)));
    return shot;
}

class EffectPanelLook : public EffectPanels {
protected:
    // Parameter 4 is shown before the type (parameter 0) and the variation (parameter 1).
    // FX_Type_Lab_3 runs only once all three are in place.
    void preset(int type, int variation, int par4)
    {
        show(4, par4);
        show(0, type);
        show(1, variation);
        Tarq_Functions_3::FX_Type_Lab_3();
    }
    void effectValues()
    {
        // Pairs of parameter and value for the other effect knobs, where 16 * 2 + 6 is 38. Knob 5
        // gets 120, which the main-window test reads back.
        const int values[][2] = {{5, 120}, {2, 64}, {6, 37}, {7, 80}, {10, 72}, {3, 16 * 2 + 6}};
        for (const auto& pv : values)
            show(pv[0], pv[1]);
    }
};

// The main window's section of the effect panel, from window row 184.
std::unique_ptr<QWidget> mainEffectWindow(FXClass*& fx)
{
    std::unique_ptr<QWidget> window(windowOf(600, 128));
    fx = new FXClass(false, window.get());
    // The panel's main-window position (417, 184), less this section's origin (412, 182), puts it
    // at (5, 2).
    fx->move(417 - 412, 184 - 182);
    const int dx = -412, dy = -182;
    // Translates main-window coordinates into this window: Mod FX at (430, 190) lands at (18, 8).
    auto at = [&](int l, int t, int w, int h, const char* s, int size, bool bold, QColor c) {
        return Caption{l + dx, t + dy, w, h, s, size, bold, c};
    };
    lay(window.get(), {
        at(430, 190, 70, 20, "Mod FX", 12, true, White),
        at(532, 206, 158, 14, "Tremolo", 12, true, Blue),
        at(708, 206, 131, 16, "Classic", 11, false, Orange),
        at(426, 226, 60, 14, "Depth", 11, false, White),
        at(494, 226, 60, 14, "FX-Dry", 11, false, White),
        at(562, 226, 60, 14, "Freq/Key", 11, false, White),
        at(655, 226, 60, 14, "Speed", 11, false, White),
        at(745, 231, 60, 13, "Resonance", 10, false, White),
        at(805, 231, 60, 13, "Volume", 10, false, White),
        at(860, 231, 70, 13, "Stereo Width", 10, false, White),
    });
    return window;
}

TEST_F(EffectPanelLook, EffectPanelInTheMainWindow)
{
    FXClass* fx = nullptr;
    auto window = mainEffectWindow(fx);
    // The fixture's show and preset reach the panel through main.fx. So it is set before any value
    // is shown and cleared before the window and panel are destroyed.
    main.fx = fx;
    effectValues();
    preset(0, 0, 57);
    const QImage speed = keep(window.get(), "vx_fx_main_speed.png");
    preset(0, 3, 73);
    const QImage pair = keep(window.get(), "vx_fx_main_pair.png");
    preset(4, 2, 73);
    const QImage none = keep(window.get(), "vx_fx_main_none.png");
    main.fx = nullptr;

    // The rounded corner shows the window; the speed knob's place looks
    // different for each of the three kinds.
    EXPECT_EQ(speed.pixelColor(5, 2), WindowBack);
    // The panel-relative box (208, 56) to (328, 116), shifted by the panel's place (5, 2). It
    // takes in the pair digits at 208 and 268 and the speed knob at 238.
    const QRect place(417 - 412 + 208, 184 - 182 + 56, 120, 60);
    EXPECT_NE(speed.copy(place), pair.copy(place));
    EXPECT_NE(pair.copy(place), none.copy(place));
    EXPECT_NE(speed.copy(place), none.copy(place));
    // The panel is still alive as a child of the window, so it can be read after main.fx is
    // cleared.
    EXPECT_EQ(fx->knobF(5)->Value, 120);
    // Showing values and choosing presets sends no message.
    EXPECT_TRUE(sent().empty());
}

TEST_F(EffectPanelLook, EffectPanelInTheTemplateWindow)
{
    std::unique_ptr<QWidget> window(windowOf(555, 124));
    auto* fx = new FXClass(true, window.get());
    fx->move(2, 0);
    lay(window.get(), {
        {108, 22, 158, 14, "Tremolo", 12, true, Blue},
        {284, 22, 126, 16, "Random 1/8 N", 11, false, Orange},
        {416, 22, 126, 16, "FX > Comp > Amp", 11, false, Orange},
        {11, 42, 60, 14, "Depth", 11, false, White},
        {79, 42, 60, 14, "FX-Dry", 11, false, White},
        {147, 42, 60, 14, "Freq/Key", 11, false, White},
        {210, 47, 61, 13, "Attack", 10, false, White},
        {270, 47, 60, 13, "Decay", 10, false, White},
        {330, 47, 60, 13, "Resonance", 10, false, White},
        {390, 47, 60, 13, "Volume", 10, false, White},
        {445, 47, 70, 13, "Stereo Width", 10, false, White},
    });
    // main.fx gets a panel that is never shown. TempFXWin lets the formatters also reach
    // tempFX.fx, the panel in the picture.
    RecordingFX mainFx(false);
    main.fx = &mainFx;
    tempFX.fx = fx;
    A____A::TempFXWin = true;
    effectValues();
    preset(0, 3, 73);
    const QImage shot = keep(window.get(), "vx_fx_template.png");
    main.fx = nullptr;
    tempFX.fx = nullptr;
    EXPECT_TRUE(fx->ParNEH(0)->Visible);
    // Parameter 4 at 73 puts 7 on the attack digit and 3 on the decay digit.
    EXPECT_EQ(fx->ParNEH(1)->Caption, "3");
    EXPECT_EQ(shot.pixelColor(2, 0), WindowBack);
}

TEST_F(EffectPanelLook, LowerRowOfTheMainWindow)
{
    std::unique_ptr<QWidget> window(windowOf(1011, 106));
    // Maps main-window row 308, the top of all three panels, to row 2 of this window; x is kept as
    // it is.
    const int dy = -306;
    auto* dly = new DlyClass(false, window.get());
    dly->move(4, 308 + dy);
    auto* rev = new RevClass(window.get());
    rev->move(504, 308 + dy);
    auto* fxo = new FXOClass(window.get());
    fxo->move(728, 308 + dy);
    // Only the delay and reverb panels are registered to receive shown values.
    main.dly = dly;
    main.rev = rev;
    auto at = [dy](int l, int t, int w, int h, const char* s, int size, bool bold, QColor c) {
        return Caption{l, t + dy, w, h, s, size, bold, c};
    };
    lay(window.get(), {
        at(15, 309, 47, 20, "Delay", 12, true, White),
        at(13, 328, 60, 14, "Volume", 11, false, White),
        at(82, 328, 60, 14, "Time", 11, false, White),
        at(144, 333, 59, 13, "Repeats", 10, false, White),
        at(208, 333, 59, 13, "Treble", 10, false, White),
        at(275, 333, 49, 13, "Stereo", 10, false, White),
        at(515, 309, 60, 20, "Reverb", 12, true, White),
        at(513, 328, 60, 14, "Volume", 11, false, White),
        at(581, 328, 60, 14, "Time", 11, false, White),
        at(649, 333, 60, 13, "Treble", 10, false, White),
        at(747, 321, 81, 14, "Effect Order:", 11, false, White),
        at(834, 320, 147, 16, "FX > Comp > Amp", 11, false, Orange),
        at(741, 350, 107, 15, "Foot/Midi", 12, true, White),
        at(786, 366, 87, 14, "Effect Switch", 11, false, White),
        at(933, 366, 69, 14, "EXP PEDALS", 11, false, White),
        at(769, 385, 120, 16, "On / Off", 11, false, Orange),
    });
    const int values[][2] = {{19, 62}, {20, 80}, {21, 35}, {22, 16 * 4 + 7}, {23, 55}, {24, 16 * 6 + 2}};
    for (const auto& pv : values)
        show(pv[0], pv[1]);
    const QImage shot = keep(window.get(), "vx_lower_row.png");
    main.dly = nullptr;
    main.rev = nullptr;
    // Knob 222 is given no value here, yet its caption reads 40. In the template-window test,
    // where parameters 20 and 22 hold other values, it reads 90.
    EXPECT_EQ(dly->ParNSH.at(222)->Caption, "40");
    EXPECT_EQ(rev->ParNSH.at(24)->Caption, "3");
    // The separator under the effect-order row: silver over blue.
    EXPECT_EQ(shot.pixelColor(728 + 100, 308 + dy + 33), QColor(0xC0C0C0));
    EXPECT_EQ(shot.pixelColor(728 + 100, 308 + dy + 34), QColor(0x0080FF));
}

TEST_F(EffectPanelLook, DelayPanelInTheTemplateWindow)
{
    std::unique_ptr<QWidget> window(windowOf(450, 104));
    auto* dly = new DlyClass(true, window.get());
    // Captions are in window coordinates: the panel sits at (59, 0), so Delay at x 70 lies 11
    // pixels into it.
    dly->move(59, 0);
    lay(window.get(), {
        {70, 2, 60, 22, "Delay", 15, true, White},
        {68, 20, 60, 14, "Volume", 11, false, White},
        {136, 20, 60, 14, "Time", 11, false, White},
        {199, 25, 60, 13, "Repeats", 10, false, White},
        {262, 25, 60, 13, "Treble", 10, false, White},
        {325, 25, 60, 13, "Stereo", 10, false, White},
    });
    tempDly.dly = dly;
    A____A::TempDLYWin = true;
    const int values[][2] = {{19, 62}, {20, 118}, {21, 35}, {22, 16 * 9 + 0}};
    for (const auto& pv : values)
        show(pv[0], pv[1]);
    keep(window.get(), "vx_dly_template.png");
    tempDly.dly = nullptr;
    // Parameter 20 at 118 shows frame 55.
    EXPECT_EQ(dly->ParNSH.at(20)->KnobIndex, 55);
    EXPECT_EQ(dly->ParNSH.at(222)->Caption, "90");
}

} // namespace
