// The amp and compressor panels as widgets: layout, hit test, painting into
// the buffer, and real mouse and wheel events down to the bytes sent.
#include "PanelFixture.h"

#include "panels/ui/AmpClass.h"
#include "panels/ui/CompClass.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

struct Drawn {
    // The cache key identifies the image data drawn, so a draw is matched to a knob frame by key
    // and not by pixels.
    qint64 picture;
    QRect rect;
};

template <typename Panel>
class Recording : public Panel {
public:
    using Panel::Panel;
    void reDrawRect(int x, int y, int w, int h, bool erase) override
    {
        repaints.push_back(QRect(x, y, w, h));
        Panel::reDrawRect(x, y, w, h, erase);
    }
    void drawBitmap(const QImage& pic, int x, int y, bool refresh) override
    {
        drawn.push_back({pic.cacheKey(), QRect(x, y, pic.width(), pic.height())});
        Panel::drawBitmap(pic, x, y, refresh);
    }
    void InitBack() override
    {
        ++backgrounds;
        Panel::InitBack();
    }
    void clear()
    {
        repaints.clear();
        drawn.clear();
    }
    std::vector<QRect> repaints;
    std::vector<Drawn> drawn;
    int backgrounds = 0;
};

using Amp = Recording<AmpClass>;
using Comp = Recording<CompClass>;

void press(QWidget* w, QPoint p)
{
    // sendEvent delivers synchronously, so the panel has handled the press before this returns.
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void drag(QWidget* w, QPoint p)
{
    // A move with the left button held counts as a drag, while hover() sends the same move with no
    // buttons held.
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void release(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void hover(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// angle: Qt's delta, positive when the wheel turns away from the user.
void wheel(QWidget* w, QPoint p, int angle)
{
    // The pixel delta is zero and only the vertical angle delta is set; a standard notch is 120,
    // so 60 is half a notch.
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

QRect bigFrameAt(int left, int top)
{
    // Every big knob frame has the size of the first frame, so this gives the rect one frame
    // covers at a given top-left.
    return QRect(left, top, A____A::KNOBimg[0].width(), A____A::KNOBimg[0].height());
}

} // namespace

class KnobPanels : public PanelTest {
protected:
    // The panels are registered with the fixture's main object, and their logs are cleared so
    // drawing done during construction is not counted.
    void SetUp() override
    {
        PanelTest::SetUp();
        amp = std::make_unique<Amp>();
        comp = std::make_unique<Comp>();
        main.amp = amp.get();
        main.comp = comp.get();
        amp->clear();
        comp->clear();
    }
    void TearDown() override
    {
        // The panels are destroyed before the base fixture tears down, while the state they were
        // registered with still exists.
        amp.reset();
        comp.reset();
        PanelTest::TearDown();
    }
    std::unique_ptr<Amp> amp;
    std::unique_ptr<Comp> comp;
};

TEST_F(KnobPanels, KnobTablesOfBothPanels)
{
    struct Case {
        KnobPanel* panel;
        int index, left, top, max, kn;
    };
    const Case cases[] = {
        {amp.get(), 12, 9, 56, 99, 0},   {amp.get(), 13, 77, 56, 99, 0},  {amp.get(), 14, 145, 56, 99, 0},
        {amp.get(), 15, 213, 56, 99, 0}, {amp.get(), 17, 281, 56, 99, 0}, {amp.get(), 16, 344, 56, 9, 5},
        {comp.get(), 18, 9, 35, 9, 0},   {comp.get(), 16, 77, 35, 9, 5},
    };
    for (const Case& c : cases) {
        const KnobValue* k = c.panel->ParNSH.at(c.index);
        ASSERT_NE(k, nullptr) << c.index;
        EXPECT_EQ(k->Left, c.left) << c.index;
        EXPECT_EQ(k->Top, c.top) << c.index;
        EXPECT_EQ(k->Max, c.max) << c.index;
        EXPECT_EQ(k->kn, c.kn) << c.index;
        // A fresh knob holds -99 as its last shown value, so the first SetValue always draws, even
        // for 0.
        EXPECT_EQ(k->mValue, -99) << c.index;
        EXPECT_TRUE(c.panel->ParNSH.on(c.index)) << c.index;
    }
    EXPECT_EQ(amp->size(), QSize(409, 122));
    EXPECT_EQ(comp->size(), QSize(150, 102));
    EXPECT_EQ(ParameterModule::mainKnobs(ParameterModule::MainSection::Amp), &amp->ParNSH);
    // Constructing a template panel (second argument true) yields a wider 423-pixel panel. The
    // main knob table still points at the registered amp.
    AmpClass templ(nullptr, true);
    EXPECT_EQ(templ.size(), QSize(423, 122));
    EXPECT_EQ(ParameterModule::mainKnobs(ParameterModule::MainSection::Amp), &amp->ParNSH);
}

TEST_F(KnobPanels, HitTestOnBoxEdges)
{
    struct Case {
        KnobPanel* panel;
        int x, y, found;
    };
    const Case cases[] = {
        {amp.get(), 9, 80, -1},   {amp.get(), 10, 80, 12},  {amp.get(), 68, 80, 12},  {amp.get(), 69, 80, -1},
        {amp.get(), 30, 56, -1},  {amp.get(), 30, 57, 12},  {amp.get(), 30, 106, 12}, {amp.get(), 30, 107, -1},
        {amp.get(), 345, 80, 16}, {amp.get(), 300, 80, 17}, {amp.get(), 100, 20, -1},
        {comp.get(), 20, 60, 18}, {comp.get(), 100, 60, 16}, {comp.get(), 140, 60, -1}, {comp.get(), 20, 90, -1},
    };
    for (const Case& c : cases) {
        ParameterModule::ParTy = 3;
        // Box edges lie outside: knob 12's box (9, 56, 60, 51) accepts columns 10 to 68 and rows
        // 57 to 106. A hit sets the parameter type to 0, while a miss leaves the preset 3.
        EXPECT_EQ(c.panel->FindIndex(c.x, c.y), c.found) << c.x << "," << c.y;
        EXPECT_EQ(ParameterModule::ParTy, c.found < 0 ? 3 : 0);
    }
}

TEST_F(KnobPanels, SetValuePaintsOnlyAChangedValue)
{
    int changed = 0;
    QObject::connect(amp.get(), &AmpClass::ValueChanged, [&](int i) { changed += i == 12; });
    // 40 of range 99 maps to frame 22. The frame is centred on the 60-wide box at 9, giving x 14.
    amp->SetValue(12, 40, true);
    ASSERT_EQ(amp->drawn.size(), 1u);
    EXPECT_EQ(amp->drawn[0].picture, A____A::KNOBimg[22].cacheKey());
    EXPECT_EQ(amp->drawn[0].rect, bigFrameAt(14, 56));
    EXPECT_EQ(amp->repaints, std::vector<QRect>{bigFrameAt(14, 56)});
    EXPECT_EQ(changed, 1);

    amp->clear();
    // The same value again draws, repaints and signals nothing, because the knob already shows 40.
    amp->SetValue(12, 40, true);
    EXPECT_TRUE(amp->drawn.empty());
    EXPECT_TRUE(amp->repaints.empty());
    EXPECT_EQ(changed, 1);

    struct Case {
        KnobPanel* panel;
        Recording<AmpClass>* a;
        int index, value;
        qint64 picture;
        int x, y;
    };
    const int big = A____A::KNOBimg[0].width();
    const Case cases[] = {
        {amp.get(), amp.get(), 12, 0, A____A::KNOBimg[0].cacheKey(), 14, 56},
        {amp.get(), amp.get(), 16, 9, A____A::sKNOBimg[55].cacheKey(), 344 + 30 - big / 2, 56},
        {amp.get(), amp.get(), 13, 120, A____A::KNOBimg[56].cacheKey(), 77 + 30 - big / 2, 56},
        {amp.get(), amp.get(), 13, 99, A____A::KNOBimg[55].cacheKey(), 77 + 30 - big / 2, 56},
    };
    for (const Case& c : cases) {
        amp->clear();
        if (c.index == 12)
            amp->ParNSH.at(12)->mValue = -99; // a fresh knob: even 0 is drawn
        c.panel->SetValue(c.index, c.value, true);
        ASSERT_EQ(amp->drawn.size(), 1u) << c.index << "=" << c.value;
        EXPECT_EQ(amp->drawn[0].picture, c.picture) << c.index << "=" << c.value;
        EXPECT_EQ(amp->drawn[0].rect.topLeft(), QPoint(c.x, c.y));
    }

    comp->SetValue(16, 9, true);
    comp->SetValue(18, 5, true);
    ASSERT_EQ(comp->drawn.size(), 2u);
    EXPECT_EQ(comp->drawn[0].picture, A____A::sKNOBimg[55].cacheKey());
    EXPECT_EQ(comp->drawn[0].rect.topLeft(), QPoint(77 + 30 - big / 2, 35));
    EXPECT_EQ(comp->drawn[1].picture, A____A::KNOBimg[31].cacheKey());
    EXPECT_EQ(comp->drawn[1].rect.topLeft(), QPoint(14, 35));
}

TEST_F(KnobPanels, ValueTextStrips)
{
    amp->ParValue(12, "45", true);
    EXPECT_EQ(amp->ParNSH.at(12)->Caption, "45");
    // The strip top is the value baseline minus 12: for box top 56, height 51 and kn 0 the
    // baseline is 117, so the top is 105.
    EXPECT_EQ(amp->repaints, std::vector<QRect>{QRect(9, 105, 60, 12)});
    // white digits stand in the strip, nothing above it was touched
    bool white = false;
    for (int y = 105; y < 117; ++y)
        for (int x = 9; x < 69; ++x)
            white |= amp->BUFF.pixelColor(x, y).lightness() > 200;
    EXPECT_TRUE(white);

    comp->ParValue(18, "40", true);
    comp->ParValue(16, "70", true);
    // Compressor knob 18 has baseline 96, giving a strip at 84. Knob 16 (kn 5) is 5 higher at 91,
    // giving 79, which still fits inside the 150 x 102 panel.
    EXPECT_EQ(comp->repaints, (std::vector<QRect>{QRect(9, 84, 60, 12), QRect(77, 79, 60, 12)}));
    EXPECT_TRUE(QRect(0, 0, 150, 102).contains(QRect(77, 79, 60, 12)));

    // a parameter whose text is switched off keeps neither text nor strip
    KnobPanelState::ParValueNOT[12] = true;
    amp->clear();
    amp->ParValue(12, "77", true);
    // With the flag set, the old caption stays and nothing is repainted. A new template panel's
    // caption stays empty.
    EXPECT_EQ(amp->ParNSH.at(12)->Caption, "45");
    EXPECT_TRUE(amp->repaints.empty());
    AmpClass templ(nullptr, true);
    templ.ParValue(12, "77", true);
    EXPECT_TRUE(templ.ParNSH.at(12)->Caption.isEmpty());
}

TEST_F(KnobPanels, FirstPaintRebuildsTheBackgroundLaterPaintsReuseIt)
{
    // The open event composed one already (before the recording override was in place).
    EXPECT_EQ(amp->gWidth, 0);
    QImage screen(409, 122, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::transparent);
    {
        QPainter g(&screen);
        amp->Event_Paint(g);
    }
    // The first paint rebuilds the background once and records the panel size in gWidth and
    // gHeight.
    EXPECT_EQ(amp->backgrounds, 1);
    EXPECT_EQ(amp->gWidth, 409);
    EXPECT_EQ(amp->gHeight, 122);
    screen.fill(Qt::transparent);
    {
        QPainter g(&screen);
        amp->Event_Paint(g);
    }
    // A paint at an unchanged size reuses the buffer without calling InitBack again.
    EXPECT_EQ(amp->backgrounds, 1);
    EXPECT_EQ(screen, amp->BUFF); // the whole buffer, every time
    // After a resize the recorded size no longer matches, so the next paint rebuilds the
    // background and resizes the buffer.
    amp->resize(300, 122);
    {
        QPainter g(&screen);
        amp->Event_Paint(g);
    }
    EXPECT_EQ(amp->backgrounds, 2);
    EXPECT_EQ(amp->BUFF.size(), QSize(300, 122));
}

TEST_F(KnobPanels, BackgroundFramesTheHostLabels)
{
    const QColor window = QColor::fromRgb(0x005279);
    const QColor outline = QColor::fromRgb(0xA7A7A7);
    // main window: the amp-model look 260 x 20 at (75, 18), the boost frame at (348, 21, 48, 16)
    EXPECT_EQ(amp->BUFF.pixelColor(75, 18), window);
    // Both opposite corners of the 260 x 20 look carry the window colour: 75 + 259 and 18 + 19 are
    // its last column and row.
    EXPECT_EQ(amp->BUFF.pixelColor(75 + 259, 18 + 19), window);
    EXPECT_EQ(amp->BUFF.pixelColor(200, 28), QColor(Qt::black));
    EXPECT_EQ(amp->BUFF.pixelColor(348, 28), outline);
    EXPECT_EQ(amp->BUFF.pixelColor(395, 28), outline);
    EXPECT_EQ(amp->BUFF.pixelColor(360, 30), QColor(Qt::black));

    // template window: 255 x 20 at (77, 18), frame at (350, 21, 57, 16)
    AmpClass templ(nullptr, true);
    EXPECT_EQ(templ.BUFF.pixelColor(77, 18), window);
    EXPECT_EQ(templ.BUFF.pixelColor(77 + 254, 18), window);
    EXPECT_EQ(templ.BUFF.pixelColor(350, 28), outline);
    EXPECT_EQ(templ.BUFF.pixelColor(406, 28), outline);

    // a host that says where its labels are
    AmpClass::setHostLabels(false, [] {
        // The labels are given in the host's coordinates and shifted by the panel's origin (10,
        // 100). The frame's left edge therefore lands at 200 - 10 = 190.
        return AmpClass::HostLabels{QRect(10, 100, 409, 122), QRect(30, 110, 100, 14), QRect(200, 110, 40, 16)};
    });
    Amp moved;
    // The provider is reset straight after constructing the panel, so panels created later use the
    // default positions.
    AmpClass::setHostLabels(false, nullptr);
    EXPECT_EQ(moved.BUFF.pixelColor(17, 7), window);
    EXPECT_EQ(moved.BUFF.pixelColor(190, 14), outline);
}

TEST_F(KnobPanels, CircularDragSendsEachNewValueOnce)
{
    amp->show();
    press(amp.get(), {39, 60}); // knob 12, knob-relative (30, 4)
    EXPECT_EQ(amp->DragPar, 12);
    // A press only starts the drag; nothing is sent until the pointer moves.
    EXPECT_TRUE(sent().empty());
    amp->clear();

    drag(amp.get(), {39, 56}); // straight up: 49
    // The drag point is (30, 0) relative to the knob box, straight up from the centre at 30, which
    // reads 49 of 99.
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 12, 49)});
    EXPECT_EQ(amp->ParNSH.at(12)->Value, 49);
    // the frame once, then the text the parameter's caption brought back
    EXPECT_EQ(amp->repaints, (std::vector<QRect>{bigFrameAt(14, 56), QRect(9, 105, 60, 12)}));
    EXPECT_EQ(amp->ParNSH.at(12)->Caption, "49");

    recorder.clear();
    drag(amp.get(), {39, 55}); // still 49: nothing
    EXPECT_TRUE(sent().empty());
    // Relative (0, 30) is straight left of the centre, which reads 18.
    drag(amp.get(), {9, 86}); // straight left: 18
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 12, 18)});
    recorder.clear();
    release(amp.get(), {9, 86});
    EXPECT_TRUE(sent().empty());
}

TEST_F(KnobPanels, PressesThatFindNoKnobStartNothing)
{
    ParameterModule::ParTy = 2;
    press(amp.get(), {100, 20});
    EXPECT_EQ(amp->DragPar, -1);
    // A missed press leaves the parameter type untouched, and the later drag and release have no
    // knob to act on.
    EXPECT_EQ(ParameterModule::ParTy, 2);
    drag(amp.get(), {39, 56});
    release(amp.get(), {39, 56});
    EXPECT_TRUE(sent().empty());

    // hidden or blocked knobs refuse the press, and so does the lower press zone
    amp->ParNSH.at(14)->BlockMe = true;
    EXPECT_FALSE(amp->Event_MouseDown(170, 80));
    amp->ParNSH.at(14)->BlockMe = false;
    amp->ParNSH.at(15)->Visible = false;
    EXPECT_FALSE(amp->Event_MouseDown(240, 80));
    // This press zone accepts box-relative y 67 but refuses 68.
    EXPECT_TRUE(amp->X_MouseDown(13, 30, 67));
    EXPECT_FALSE(amp->X_MouseDown(13, 30, 68));
    Pref_Module::Pref_Control[1] = 2;
    // With this control setting the press is refused, so the following drag sends nothing.
    EXPECT_FALSE(amp->Event_MouseDown(100, 80));
    drag(amp.get(), {100, 56});
    EXPECT_TRUE(sent().empty());
}

TEST_F(KnobPanels, LinearDragOnTheCompressor)
{
    // Setting 1 selects linear drag. The post-treble value 3 is added as 3 * 16 to every byte sent
    // for knob 16.
    Pref_Module::Pref_Control[1] = 1;
    Tarq_Functions_3::Amp_Trb = 3;
    comp->SetValue(16, 3, true);
    press(comp.get(), {100, 60});
    comp->clear();
    drag(comp.get(), {100, 56}); // 4 pixels up: still 3, but no linear step applied 3 yet
    // Four pixels up still reads 3, but the last linear value was not 3, so it is sent once.
    // Nothing is drawn because the shown value did not change.
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 16, 3 + 3 * 16)});
    EXPECT_TRUE(comp->drawn.empty());
    recorder.clear();
    drag(comp.get(), {100, 57}); // 3 again: now nothing
    EXPECT_TRUE(sent().empty());
    drag(comp.get(), {100, 50}); // 10 pixels up: 5
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 16, 5 + 3 * 16)});
    recorder.clear();
    // Forty pixels down from 3 would go below the minimum, so it is held at 0.
    drag(comp.get(), {100, 100}); // 40 down: held at 0
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 16, 0 + 3 * 16)});
    release(comp.get(), {100, 100});

    // "Volume" to 7 over post-treble 3 reads 70 and sends 55
    recorder.clear();
    press(comp.get(), {100, 60});
    // The drag is 35 pixels up from the press, reading 7. The sent byte is 7 + 48 = 55.
    drag(comp.get(), {100, 25});
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 16, 55)});
    EXPECT_EQ(comp->ParNSH.at(16)->Caption, "70");
}

TEST_F(KnobPanels, WheelStepsTheKnobUnderTheLastHover)
{
    comp->SetValue(18, 4, true);
    amp->clear();
    // no hover yet over a knob: nothing
    wheel(comp.get(), {20, 60}, -120);
    EXPECT_TRUE(sent().empty());

    hover(comp.get(), {20, 60});
    comp->clear();
    wheel(comp.get(), {140, 5}, -120); // towards the user: scrolling down raises by the default step
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 18, 5)});
    EXPECT_EQ(comp->ParNSH.at(18)->Value, 5);
    // The text strip is repainted before the frame.
    EXPECT_EQ(comp->repaints.front(), QRect(9, 84, 60, 12)); // the caption first: sent before shown
    EXPECT_EQ(comp->repaints.size(), 2u);

    // "Scroll Up to Increase values": turning away from the user raises it
    recorder.clear();
    Pref_Module::Pref_Control[0] = -1;
    // Setting -1 reverses the direction, so a positive delta raises the value.
    wheel(comp.get(), {20, 60}, 120);
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 18, 6)});

    // a trackpad's half notches add up to one step
    recorder.clear();
    wheel(comp.get(), {20, 60}, 60);
    EXPECT_TRUE(sent().empty());
    wheel(comp.get(), {20, 60}, 60);
    EXPECT_EQ(sent(), std::vector<QByteArray>{paramChange(0, 18, 7)});

    // at the end of the range the step is dropped
    recorder.clear();
    Pref_Module::Pref_Control[0] = 1;
    comp->SetValue(18, 9, true);
    comp->ParNSH.at(18)->Value = 9;
    // Knob 18 is at its maximum 9, so a raising step is dropped. At 0, the lowering step is
    // dropped as well.
    wheel(comp.get(), {20, 60}, -120);
    comp->SetValue(18, 0, true);
    wheel(comp.get(), {20, 60}, 120);
    EXPECT_TRUE(sent().empty());
}
