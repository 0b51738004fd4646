// The built window against its layout, and editing with the mouse.
#include "DrumFixture.h"

#include "drumbeat/ui/RunnerS.h"
#include "drumbeat/ui/SeqPicture.h"
#include "editor/ui/LMain.h"
#include "panels/ui/NamedPictures.h"
#include "panels/ui/SeqClass.h"
#include "support/ToolOwner.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>

namespace {

using Drum = DrumFixture;
namespace G = LSeqGeometry;

QRect inWindow(const LSeq* w, const QWidget* c)
{
    // The control's origin is mapped into the body, so LEDs inside lanes and captions on the panel
    // compare against body coordinates.
    return QRect(c->mapTo(w->body(), QPoint(0, 0)), c->size());
}

TEST_F(Drum, ANewWindowIsHiddenFixedAndHasItsControlsInPlace)
{
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Drum Beat");
    // The body is fixed at 992 × 304, minimum equal to maximum, matching the absence of a maximize
    // button.
    EXPECT_EQ(w->body()->size(), QSize(992, 304));
    EXPECT_EQ(w->body()->minimumSize(), w->body()->maximumSize());
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    // A document window: not floating, so once shown it can go behind the
    // main window.
    EXPECT_EQ(w->windowType(), Qt::Window);

    struct Case {
        const char* name;
        int index;
        QRect at;
        const char* text;
    };
    // Rectangles are in body coordinates: lanes sit 40 pixels apart from y 43, and each step LED
    // sits 2 pixels right of its step's SeqLimX within the lane at x 134, so kick 7 lands at 136 +
    // 140 = 276.
    const Case cases[] = {
        {"CnT", 0, {134, 43, 653, 37}, nullptr},       {"CnT", 3, {134, 163, 653, 37}, nullptr},
        {"Kick", 0, {136, 57, 16, 9}, nullptr},        {"Kick", 7, {276, 57, 16, 9}, nullptr},
        {"Snare", 8, {300, 97, 16, 9}, nullptr},       {"Hat", 15, {440, 137, 16, 10}, nullptr},
        {"Hat", 16, {464, 137, 16, 10}, nullptr},      {"Perc", 24, {628, 177, 16, 10}, nullptr},
        {"Perc", 31, {768, 177, 16, 10}, nullptr},     {"ParGrp", 1, {9, 48, 41, 11}, "Kick"},
        {"ParGrp", 6, {9, 168, 72, 13}, "Percussion"}, {"ParV", 4, {86, 47, 27, 12}, "0"},
        {"ParV", 7, {86, 167, 27, 12}, "0"},           {"ParV", 14, {10, 63, 100, 13}, "-"},
        {"ParV", 17, {10, 183, 104, 13}, "-"},         {"ParSVT", 4, {117, 70, 15, 8}, nullptr},
        {"ParSVT", 5, {117, 110, 15, 8}, nullptr},     {"ParSVT", 6, {117, 123, 15, 8}, nullptr},
        {"ParSVT", 7, {117, 163, 15, 8}, nullptr},     {"ParL", 0, {277, 13, 41, 13}, "BAR 1"},
        {"ParL", 27, {799, 3, 178, 13}, "Drum Sequence Banks"},
        {"Line", 1, {135, 18, 139, 1}, nullptr},       {"Line", 5, {786, 18, 1, 25}, nullptr},
        {"Canvas2", -1, {137, 26, 322, 11}, nullptr},  {"Canvas1", -1, {465, 26, 322, 11}, nullptr},
        {"RunnerS", -1, {134, 36, 653, 6}, nullptr},   {"PushButton1", -1, {24, 5, 55, 18}, nullptr},
        {"CheckBox1", -1, {25, 26, 15, 15}, nullptr},  {"ParLH", -1, {48, 26, 48, 15}, "Pointer"},
        {"ChangeTrans111", -1, {969, 1, 17, 18}, nullptr}, {"BevelB", 0, {793, 18, 121, 20}, nullptr},
        {"BevelB", 2, {926, 18, 60, 20}, nullptr},     {"PrGrid", -1, {793, 42, 193, 256}, nullptr},
        {"SeqC", -1, {134, 212, 423, 86}, nullptr},    {"ParLQ", 0, {220, 229, 61, 15}, "Delay"},
        {"ParLQ", 2, {220, 274, 61, 15}, "Reverb"},    {"ParTMP", -1, {464, 216, 87, 14}, "System Tempo"},
        {"ParL", 200, {136, 216, 71, 14}, "Seq Volume"}, {"StaticText8", -1, {231, 216, 65, 14}, "Send To:"},
        {"StaticText9", -1, {10, 213, 118, 20}, "Drumbeat Start/Stop"}, {"SeqLed", -1, {59, 233, 22, 21}, nullptr},
    };
    for (const Case& c : cases) {
        QWidget* ctl = w->control(c.name, c.index);
        ASSERT_NE(ctl, nullptr) << c.name << " " << c.index;
        EXPECT_EQ(inWindow(w, ctl), c.at) << c.name << " " << c.index;
        if (c.text) {
            EXPECT_EQ(w->label(c.name, c.index)->text(), QString::fromLatin1(c.text)) << c.name;
        }
    }
    // Members exist for their indexes only.
    for (auto [name, index] : {std::pair{"ParGrp", 0}, {"ParGrp", 2}, {"BevelB", 1}, {"ParV", 8}, {"ParL", 2},
                               {"ParSVT", 3}, {"Kick", 32}})
        EXPECT_EQ(w->control(name, index), nullptr) << name << " " << index;
    // The knob panel's captions lie on it; the LEDs on their lanes.
    EXPECT_EQ(w->control("ParLQ", 1)->parentWidget(), w->seqPanel());
    // Step LEDs are children of their lane, so a lane moved or hidden takes its LEDs along.
    EXPECT_EQ(w->control("Perc", 3)->parentWidget(), w->control("CnT", 3));
    EXPECT_FALSE(w->control("ParSVT", 4)->isEnabled());
    EXPECT_TRUE(static_cast<QCheckBox*>(w->control("CheckBox1"))->isChecked());
    EXPECT_EQ(w->control("ChangeTrans111")->toolTip(), "Window Transparency");
    QTreeWidget* list = w->PrGrid();
    EXPECT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->headerItem()->text(0), "No.");
    EXPECT_EQ(list->headerItem()->text(1), " Drum Beat");
    EXPECT_EQ(list->headerItem()->text(2), "");
}

TEST_F(Drum, CreationFillsTheTablesBeforeAnythingIsShown)
{
    EXPECT_EQ(A____A::SeqL_Win, 1);
    EXPECT_EQ(A____A::SeqLimY, (A____A::Arr<int, 3>{0, 12, 24, 36}));
    // SeqLimX is 20 per step plus 4 per finished bar of eight, so step 8 is 160 + 4 = 164 and step
    // 31 is 620 + 12 = 632; the bar marker's BSngPos is 10 more.
    const int limX[] = {0, 20, 140, 164, 304, 328, 468, 492, 632};
    const int at[] = {0, 1, 7, 8, 15, 16, 23, 24, 31};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(A____A::SeqLimX[size_t(at[k])], limX[k]);
        EXPECT_EQ(Midi_Module::BSngPos[size_t(at[k])], limX[k] + 10);
        // Kick LEDs stand 2 pixels inside the lane at 134, so x − 2 relative to the lane equals
        // SeqLimX.
        EXPECT_EQ(w->control("Kick", at[k])->x() + 134 - 136, A____A::SeqLimX[size_t(at[k])]);
    }
}

TEST_F(Drum, ShowingADrumBeatPlacesLedsThumbsAndNames)
{
    QByteArray v(44, '\0');
    v[4] = 91;  // kick: sample 9, level 1
    v[5] = 37;  // snare: "Deep", level 7
    v[12] = char(228);
    // show loads the bytes as received, which is why nothing is sent.
    show(v);
    EXPECT_FALSE(w->control("Kick", 0)->isVisibleTo(w));
    EXPECT_EQ(inWindow(w, w->control("Snare", 0)).top(), 109);
    EXPECT_EQ(inWindow(w, w->control("Hat", 0)).top(), 137);
    EXPECT_EQ(inWindow(w, w->control("Perc", 0)).top(), 165);
    EXPECT_FALSE(w->control("Perc", 1)->isVisibleTo(w)) << "a level 0 hides the LED made visible";
    EXPECT_EQ(w->label("ParV", 15)->text(), "Deep");
    EXPECT_EQ(w->label("ParV", 5)->text(), "7");
    // A thumb's y is its lane's base minus 3 per level: the snare at level 7 is 110 − 21 = 89, the
    // kick at level 1 is 70 − 3 = 67.
    EXPECT_EQ(w->control("ParSVT", 5)->y(), 110 - 21);
    EXPECT_EQ(w->control("ParSVT", 4)->y(), 67);
    EXPECT_EQ(w->label("ParV", 14)->text(), "Deep kick with click");
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(Drum, APressInALaneTogglesOneStep)
{
    struct Case {
        int x, y, step, level;
    };
    // Step bounds run from SeqLimX(s) + 1 to SeqLimX(s + 1), with x 0 in step 0, so x 20 is step 0
    // and 305 is step 15; y up to 12 gives level 3, up to 24 level 2, beyond that level 1.
    const Case cases[] = {
        {0, 1, 0, 3},   {20, 5, 0, 3},   {21, 5, 1, 3},    {141, 13, 7, 2}, {164, 25, 7, 1}, {165, 36, 8, 1},
        {652, 12, 31, 3}, {300, 24, 14, 2}, {305, 24, 15, 2}, {492, 30, 23, 1}, {493, 30, 24, 1},
    };
    for (const Case& c : cases) {
        // DMVal is cleared each time, so the single hats change carries 16 × level and nothing
        // from earlier cases.
        A____A::DMVal = {};
        sent.clear();
        QWidget* lane = w->control("CnT", 2);
        press(lane, QPoint(c.x, c.y));
        release(lane, QPoint(c.x, c.y));
        ASSERT_EQ(changes().size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(changes()[0], std::make_pair(12 + c.step, 16 * c.level)) << c.x << "," << c.y;
    }
    // y = 0 clears the lane whatever it had; the byte is still sent.
    A____A::DMVal[3] = {1, 2, 3, 1};
    sent.clear();
    press(w->control("CnT", 1), QPoint(70, 0));
    // Clearing the snare of {1, 2, 3, 1} leaves 1 + 48 + 64 = 113 at step byte 15.
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{15, 1 + 16 * 3 + 64}}));
}

TEST_F(Drum, OnlyThePressedLanesBitsChange)
{
    LDrum_Seq::SENDTARQSEQ(12 + 4, 156, true); // kick 0, snare 3, hats 1, perc 2
    sent.clear();
    const int x = G::SeqLimX(4) + 5;
    press(w->control("CnT", 0), QPoint(x, 18)); // kick, middle band
    press(w->control("CnT", 1), QPoint(x, 6));  // snare, top band: its level, cleared
    // The kick goes 0 → 2, adding 2 to give 158; the snare already at 3 is cleared, 158 − 12 =
    // 146.
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{16, 158}, {16, 146}}));
    // A second press at the same place clears what the first set.
    sent.clear();
    press(w->control("CnT", 3), QPoint(x, 30));
    press(w->control("CnT", 3), QPoint(x, 30));
    // Perc at y 30 is level 1, replacing level 2 (146 − 128 + 64 = 82); the second press at the
    // same level clears it to 18.
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{16, 146 - 128 + 64}, {16, 146 - 128}}));
    // With GONOT set the step changes on screen and in the store only.
    sent.clear();
    {
        GonotGuard quiet;
        press(w->control("CnT", 0), QPoint(x, 2));
    }
    EXPECT_TRUE(changes().empty());
    EXPECT_EQ(A____A::DMVal[4][0], 3);
    EXPECT_TRUE(w->control("Kick", 4)->isVisibleTo(w));
}

TEST_F(Drum, PressesOnLedsReachTheirLaneAndOnThumbsTheWindow)
{
    QByteArray v(44, '\0');
    v[12 + 9] = 3; // kick at step 9, level 3
    show(v);
    QWidget* led = w->control("Kick", 9);
    const QPoint onLed = led->mapTo(w->body(), QPoint(8, 4));
    EXPECT_EQ(w->body()->childAt(onLed), w->control("CnT", 0));
    // The press point on the LED is mapped into the lane; y 6 is the level 3 band the kick already
    // has, so step byte 21 is cleared to 0.
    press(w->control("CnT", 0), w->control("CnT", 0)->mapFrom(w->body(), onLed));
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{21, 0}}));
    const QPoint onThumb = w->control("ParSVT", 6)->geometry().center();
    // The thumb is not returned by childAt, so thumb presses go to the body, where Event_MouseDown
    // tests them.
    EXPECT_EQ(w->body()->childAt(onThumb), nullptr);
    EXPECT_EQ(w->body()->childAt(QPoint(150, 220)), w->seqPanel()) << "captions let the knobs be pressed";
}

TEST_F(Drum, ThumbHitsIncludeBothEdges)
{
    struct Case {
        int x, y;
        bool hit;
    };
    // The kick thumb at 117, 70, 15 × 8 is hit from x 117 to 132 and y 70 to 78, so both the right
    // and bottom edges count.
    const Case cases[] = {{132, 78, true}, {133, 78, false}, {132, 79, false}, {117, 70, true},
                          {116, 70, false}, {117, 69, false}, {125, 74, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(w->Event_MouseDown(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(w->SliderOn, c.hit);
        w->Event_MouseUp(c.x, c.y);
    }
    EXPECT_TRUE(changes().empty());
}

TEST_F(Drum, DraggingAThumbSetsTheLevelFromYAlone)
{
    LDrum_Seq::SENDTARQSEQ(4, 20, true); // kick: sample 2, level 0
    sent.clear();
    QWidget* s = w->body();
    press(s, QPoint(125, 74));
    EXPECT_EQ(static_cast<SeqPicture*>(w->control("ParSVT", 4))->picture(),
              NamedPictures::opaque(QStringLiteral("Sqthumb1.bmp")));
    // The points fit level = 9 − (y − 48) / 3 clamped to 0..9: y 51 gives 8, 75 gives 0, and −40
    // stays 9.
    const std::pair<int, int> path[] = {{50, 9}, {51, 8}, {53, 8}, {74, 1}, {75, 0}, {10, 9}, {-40, 9}, {300, 0},
                                        {55, 7}};
    std::vector<std::pair<int, int>> expected;
    int last = 0;
    for (const auto& [y, level] : path) {
        drag(s, QPoint(1200, y)); // far right of the window: x does not count
        // Only level changes are sent, with sample 2 kept as the tens digit.
        if (level != last)
            expected.emplace_back(4, 20 + level);
        last = level;
    }
    release(s, QPoint(1200, 55));
    EXPECT_EQ(changes(), expected);
    EXPECT_EQ(w->control("ParSVT", 4)->y(), 70 - 21);
    EXPECT_EQ(w->label("ParV", 4)->text(), "7");
    // The thumb shows Sqthumb1 while held and Sqthumb0 once released.
    EXPECT_EQ(static_cast<SeqPicture*>(w->control("ParSVT", 4))->picture(),
              NamedPictures::opaque(QStringLiteral("Sqthumb0.bmp")));
    // The snare's rows come 40 pixels lower.
    sent.clear();
    press(s, QPoint(120, 110));
    drag(s, QPoint(120, 90));
    drag(s, QPoint(120, 115));
    release(s, QPoint(120, 115));
    // 40 pixels lower, y 90 gives level 9 and y 115 gives 0, with snare sample 0.
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{5, 9}, {5, 0}}));
}

TEST_F(Drum, ALevelLeftInValTabIsStillSent)
{
    LDrum_Seq::SENDTARQSEQ(5, 32, true); // snare at level 2
    A____A::ValTab = 5;                  // a knob or another lane left 5 behind
    sent.clear();
    QWidget* s = w->body();
    // The snare at level 2 has its thumb at 110 − 6 = 104; the press lands 4 pixels inside it.
    press(s, QPoint(124, 110 - 6 + 4));
    drag(s, QPoint(124, 101)); // level 5's rows for the snare (100..102)
    release(s, QPoint(124, 101));
    // Level 5 is sent as 35, sample 3 kept, even though ValTab already held 5.
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{5, 35}}));
    EXPECT_EQ(A____A::ValTab, 5);
    // A press and release without moving sends nothing.
    sent.clear();
    press(s, QPoint(124, w->control("ParSVT", 5)->y() + 2));
    release(s, QPoint(124, w->control("ParSVT", 5)->y() + 2));
    EXPECT_TRUE(changes().empty());
}

TEST_F(Drum, TheSamplePopUpOffersNineSamplesAndKeepsTheLevel)
{
    struct Case {
        int index, laneByte, answer, sent;
    };
    // ParV 14..17 edit lane bytes 4..7; the answer index becomes sample answer + 1 with the level
    // kept, so answer 4 on byte 27 sends 57.
    const Case cases[] = {{15, 27, 4, 57}, {14, 0, 8, 90}, {17, 3, 5, 63}, {16, 99, 0, 19}};
    for (const Case& c : cases) {
        LDrum_Seq::SENDTARQSEQ(c.index - 10, c.laneByte, true);
        sent.clear();
        popped.clear();
        popAnswer = c.answer;
        press(w->label("ParV", c.index), QPoint(5, 5));
        ASSERT_EQ(popped.size(), 1u);
        EXPECT_EQ(popped[0].size(), 9);
        EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{c.index - 10, c.sent}}));
    }
    EXPECT_EQ(popped[0][0], "1  Tick");
    // The percussion lane's samples 6 to 9 are offered as "-".
    popAnswer = -1;
    popped.clear();
    sent.clear();
    press(w->label("ParV", 17), QPoint(5, 5));
    EXPECT_EQ(popped[0][0], "1  Shaker/Open HH");
    EXPECT_EQ(popped[0][8], "9  -");
    EXPECT_TRUE(changes().empty()) << "dismissed";
    // MenuTag keeps the lane byte of the last pop-up, 17 − 10 = 7, even when dismissed.
    EXPECT_EQ(A____A::MenuTag, 7);
    // A level number opens nothing.
    popped.clear();
    press(w->label("ParV", 6), QPoint(5, 5));
    EXPECT_TRUE(popped.empty());
}

TEST_F(Drum, TheBarMarkerStandsAtItsStep)
{
    RunnerS* bar = w->runner();
    bar->init_BUFF();
    // The marker x is BSngPos: SeqLimX + 10, so step 8 is at 164 + 10 = 174.
    for (auto [step, x] : {std::pair{0, 10}, {7, 150}, {8, 174}, {31, 642}}) {
        bar->RunBar(step, false);
        const QImage& b = bar->buffer();
        EXPECT_EQ(b.pixel(x, 0), 0xFFFF0000u) << step;
        EXPECT_EQ(b.pixel(x + 2, 5), 0xFFFF0000u) << step;
        EXPECT_EQ(b.pixel(x - 1, 3), 0xFF808080u) << step;
        // The red marker is three pixels wide over the bar's height, with grey on each side.
        EXPECT_EQ(b.pixel(x + 3, 3), 0xFF808080u) << step;
    }
}

} // namespace

namespace {

TEST_F(Drum, AWindowOfItsOwnThatCanGoBehindTheMainWindow)
{
    ToolOwner owner; // stands for the main window, the window's owner
    ASSERT_TRUE(owner.adopt(w));
    EXPECT_EQ(w->parentWidget(), &owner.window());
    EXPECT_EQ(w->windowType(), Qt::Window);
    // With no transient parent the window is not held above its owner and can go behind it.
    EXPECT_EQ(w->windowHandle()->transientParent(), nullptr) << "not held above its owner";
    // Its bar has no Quit; the key quits from here all the same.
    EXPECT_FALSE(App::Quitting);
    ToolOwner::press(Qt::CTRL | Qt::Key_Q);
    // Ctrl+Q sets Quitting without running the owner's FileQuit item.
    EXPECT_TRUE(App::Quitting);
    EXPECT_EQ(owner.runs("FileQuit"), 0);
}

TEST_F(Drum, TheMainWindowsButtonAndMenuItemShowTheWindow)
{
    ASSERT_TRUE(bool(LMain::hooks().LSeq));
    EXPECT_TRUE(LSeqSlot::available());
    // The main window's hook shows this same window, and the slot returns it again.
    LMain::hooks().LSeq();
    EXPECT_TRUE(w->isVisible());
    w->hideWindow();
    EXPECT_FALSE(w->isVisible());
    LSeqSlot::get()->showWindow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(LSeqSlot::get(), static_cast<LSeqView*>(w)) << "one window";
    w->hide();
}

} // namespace
