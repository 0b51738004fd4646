/*
 * Tests IntroCon, which shows the start-up splash picture and the About box, on a plain QWidget of
 * the main window's size. A fake tick clock drives its timer. The splash appears on ShowIntro,
 * hides the LSeq window at its sixth tick and closes itself 150 ms later, while About stays until
 * OK or a second click. SetUp and TearDown set and clear the LSeqSlot and the Shell URL opener so
 * each test starts clean. The last test runs the panel inside the real main window.
 */
#include "support/NullViews.h"
#include "FakeTickClock.h"

#include "app/ShellPrompts.h"
#include "app/ui/IntroCon.h"
#include "app/ui/Pictures.h"
#include "drumbeat/LSeqView.h"
#include "editor/ui/LMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Counts hideWindow calls, so a test can see when the splash hides the LSeq window.
struct FakeLSeq : NullLSeqView {
    int hidden = 0;
    void hideWindow() override { ++hidden; }
};

// A stand-in main window of the real size with the panel parked on it.
struct SplashPanelTest : ::testing::Test {
    FakeTickClock clock;
    FakeLSeq lseq;
    QWidget main;
    IntroCon* panel = nullptr;

    void SetUp() override
    {
        LSeqSlot::set(&lseq);
        main.resize(1010, 431);
        panel = new IntroCon(&main);
        // Parked mostly outside the window; ShowIntro and ShowAbout are expected to move it over
        // the whole window.
        panel->setGeometry(-63, -2, 41, 36);
        main.show();
    }
    void TearDown() override
    {
        LSeqSlot::clear(&lseq);
        Shell::setUrlOpener({});
    }
    void click(QWidget* w)
    {
        // A left press at (5, 5) inside w, with its global position mapped too, delivered
        // synchronously.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
};

TEST(SplashGeometry, PictureIsCentredAndMayOverhang)
{
    const struct {
        int w, h;
        QSize pic;
        QPoint origin;
    } cases[] = {
        {1010, 431, {760, 420}, {125, 5}},
        {760, 420, {760, 420}, {0, 0}},
        {500, 300, {760, 420}, {-130, -60}},
        // odd differences: halves cut toward zero, the extra pixel goes right or down
        {1011, 432, {760, 420}, {125, 6}},
        {501, 301, {760, 420}, {-129, -59}},
    };
    // For 1010 x 431: (1010 - 760) / 2 = 125 and (431 - 420) / 2 = 5. For 501 x 301: -259 / 2 =
    // -129 and -119 / 2 = -59.
    for (const auto& c : cases)
        EXPECT_EQ(IntroCon::picOrigin(c.w, c.h, c.pic), c.origin) << c.w << "x" << c.h;
}

TEST_F(SplashPanelTest, SplashCoversTheWindowAndClosesItselfAfterItsTicks)
{
    panel->ShowIntro(1010, 431);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 1010, 431));
    EXPECT_FALSE(panel->StSButOK->isVisible());
    EXPECT_FALSE(panel->URLCAP->isVisible());
    EXPECT_EQ(panel->SplImg->pos(), QPoint(panel->Picleft, panel->Pictop));
    EXPECT_EQ(panel->SplImg->size(), panel->Pic.size());

    click(panel); // clicks do not close the splash
    click(panel);
    // 2399 ms is one ms before the sixth tick, so ticks come every 400 ms and the LSeq window is
    // not yet hidden.
    clock.advance(2399);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(lseq.hidden, 0);
    clock.advance(1); // sixth tick, 2.4 s
    EXPECT_EQ(panel->g3, 6);
    EXPECT_EQ(lseq.hidden, 1);
    EXPECT_TRUE(panel->isVisible());
    // The panel closes 150 ms after the sixth tick, not at it.
    clock.advance(149);
    EXPECT_TRUE(panel->isVisible());
    clock.advance(1); // 2.55 s
    EXPECT_FALSE(panel->isVisible());
    clock.advance(5000);
    EXPECT_EQ(lseq.hidden, 1) << "the timer stopped after its sixth tick";
}

TEST_F(SplashPanelTest, AboutClosesOnOKOrTheSecondClickNotTheFirst)
{
    panel->ShowAbout(1010, 431);
    EXPECT_TRUE(panel->AboutOn);
    EXPECT_TRUE(panel->StSButOK->isVisible());
    EXPECT_TRUE(panel->URLCAP->isVisible());
    EXPECT_EQ(panel->SoftSupCap->text(), "For software support and updates visit:");
    EXPECT_EQ(panel->SoftSupCap->pos(), QPoint(panel->Picleft + 380, panel->Pictop + 82));
    EXPECT_EQ(panel->URLCAP->pos(), QPoint(panel->Picleft + 380, panel->Pictop + 103));
    // the OK button stays inside the window even where its offset points below it
    EXPECT_TRUE(QRect(0, 0, 1010, 431).contains(panel->StSButOK->geometry()));

    // The first click only counts; the second closes the panel, parks it far off screen and resets
    // the count.
    click(panel);
    EXPECT_TRUE(panel->isVisible());
    click(panel);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(-100, -1000, 10, 10));
    EXPECT_EQ(panel->DblC, 0);

    panel->ShowAbout(1010, 431);
    EXPECT_EQ(panel->DblC, 0) << "a new About starts counting afresh";
    panel->StSButOK->click();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(SplashPanelTest, AboutOpenedDuringTheSplashOutlivesIt)
{
    panel->ShowIntro(1010, 431);
    clock.advance(1000);
    // About is opened over the running splash: the splash still hides LSeq, but its close at 2.55
    // s leaves the About box in place.
    panel->ShowAbout(1010, 431);
    clock.advance(3000);
    EXPECT_EQ(lseq.hidden, 1) << "the splash still ends its sequence";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->StSButOK->isVisible());
    panel->StSButOK->click();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(SplashPanelTest, WebCaptionOpensTheAddress)
{
    QByteArray opened;
    Shell::setUrlOpener([&](const QByteArray& url) { opened = url; });
    panel->ShowAbout(1010, 431);
    click(panel->URLCAP);
    EXPECT_EQ(opened, IntroCon::webAddress());
    EXPECT_EQ(panel->DblC, 0) << "a click on the address is not a click on the panel";
}

TEST_F(SplashPanelTest, MissingArtworkStillGivesAPicture)
{
    // The folder the run was given comes back for the tests after this one.
    const QByteArray given = qgetenv("VX_RESOURCE_DIR");
    // Points the artwork lookup at a missing folder and drops the cached pictures, so the panel
    // must make a picture without any files.
    qputenv("VX_RESOURCE_DIR", "/nonexistent-folder");
    Pictures::resetAll();
    panel->ShowIntro(1010, 431);
    EXPECT_FALSE(panel->Pic.isNull());
    if (given.isEmpty())
        qunsetenv("VX_RESOURCE_DIR");
    else
        qputenv("VX_RESOURCE_DIR", given);
    // Dropped again so later tests load the pictures from the restored folder.
    Pictures::resetAll();
}

TEST(SplashOnMainWindow, TimerShowsTheSplashAndAResizeHidesIt)
{
    LMain* w = LMain::instance();
    w->show();
    // One tick of the main window's timer shows the splash over the whole window.
    w->TimerIntr->onTick();
    EXPECT_TRUE(w->IntroPanel->isVisible());
    EXPECT_EQ(w->IntroPanel->geometry(), QRect(0, 0, w->width(), w->height()));
    // Screenshots are saved only when VX_SHOT_DIR is set.
    const QString shots = qEnvironmentVariable("VX_SHOT_DIR");
    if (!shots.isEmpty())
        w->grab().save(shots + "/splash.png");

    w->_AppleAbout_Action();
    if (!shots.isEmpty())
        w->grab().save(shots + "/about.png");
    const QSize size = w->size();
    // Growing the window by 10 pixels each way must hide the panel; the size is then restored and
    // the window hidden again.
    w->setFixedSize(size + QSize(10, 10));
    EXPECT_FALSE(w->IntroPanel->isVisible());
    w->setFixedSize(size);
    w->hide();
}

} // namespace
