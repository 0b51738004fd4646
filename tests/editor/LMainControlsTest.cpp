// The window's controls as built, and what their clicks, releases and wheel
// turns send.
#include "EditorFixture.h"

#include "app/Pref_Module.h"
#include "app/Shell.h"
#include "editor/ui/LMainPictures.h"
#include "params/ui/Selector.h"

#include <QFile>
#include <QMouseEvent>

namespace {

// These are compared whole against what the window sends; the write button sends the first one
// too.
const QByteArray PresetRequest = bytes("F000013703010AF7");
const QByteArray SystemRequest = bytes("F000013703010EF7");

class LMainControls : public EditorFixture {};

TEST_F(LMainControls, EveryControlStandsAtItsPlaceWithItsPlaceholder)
{
    // The loop walks the layout table: each entry must exist, and every entry except the splash
    // must stand exactly at the table's rectangle.
    for (const auto& c : LMainLayout::controls()) {
        QWidget* widget = w->control(c.name, c.index);
        ASSERT_NE(widget, nullptr) << c.name << "(" << c.index << ")";
        if (c.kind != LMainLayout::Kind::Splash) {
            EXPECT_EQ(widget->geometry(), QRect(c.left, c.top, c.width, c.height)) << c.name << "(" << c.index << ")";
        }
        EXPECT_EQ(widget->toolTip(), QString::fromLatin1(c.help)) << c.name;
        if (c.kind == LMainLayout::Kind::Label) {
            EXPECT_EQ(w->label(c.name, c.index)->text(), QString::fromLatin1(c.text)) << c.name;
        }
    }
    // Before any data arrives, the names, values and captions show their placeholder texts, and
    // the listed lights show their off pictures.
    for (const char* name : {"CurPName", "CurBName"})
        EXPECT_EQ(w->label(name)->text(), "---");
    for (int i : {0, 11})
        EXPECT_EQ(w->label("ParVVV", i)->text(), "-----");
    EXPECT_EQ(w->label("VarLab")->text(), "0");
    EXPECT_EQ(w->label("MFXLab", 9)->text(), "0");
    EXPECT_EQ(w->label("MFXLab", 29)->text(), "0");
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(w->canvas("OnOffSw", i)->backdrop(), picture("IledR0.bmp")) << i;
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(w->canvas("SourceSw", i)->backdrop(), picture("IledR0.bmp")) << i;
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(w->canvas("ButC", i)->backdrop(), LMainPictures::button(false)) << i;
    EXPECT_EQ(w->canvas("SeqLed")->backdrop(), picture("IRedLg0.bmp"));
    EXPECT_EQ(w->canvas("ParLedM", 5)->backdrop(), picture("IledGx0.bmp"));
    for (const char* name : {"ParLFX0", "ParLFX1", "ParLFX2"})
        EXPECT_TRUE(w->label(name)->isHidden()) << name;
    EXPECT_FALSE(w->label("ParLF", 3)->isHidden());
}

TEST_F(LMainControls, IndexesTheWindowDoesNotCreateAreAbsent)
{
    // control() answers nullptr for indexes the layout leaves out, such as ButC 8, which lies past
    // buttons 0 to 7.
    EXPECT_EQ(w->control("Tempol", 2), nullptr);
    for (int i = 3; i <= 8; ++i)
        EXPECT_EQ(w->control("ParLM", i), nullptr) << i;
    EXPECT_EQ(w->control("ButC", 8), nullptr);
    EXPECT_EQ(w->control("OnOffSw", 5), nullptr);
    EXPECT_EQ(w->control("ParLedM", 0), nullptr);
}

TEST_F(LMainControls, ButtonsOfWindowsNotYetThereAreDisabledUntilRegistered)
{
    // Openers start disabled while their hook is unset; once ExPed is set, updateOpeners enables
    // button 3, and a click on it calls the hook once and sends nothing.
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_FALSE(w->canvas("ButC", i)->isEnabled()) << i;
    for (int i : {4, 6, 7})
        EXPECT_TRUE(w->canvas("ButC", i)->isEnabled()) << i;
    int shown = 0;
    LMain::hooks().ExPed = [&] { ++shown; };
    w->updateOpeners();
    EXPECT_TRUE(w->canvas("ButC", 3)->isEnabled());
    click(w->canvas("ButC", 3));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(LMainControls, SectionLightsFlipTheirOwnSwitchBit)
{
    openWindow();
    // Light i toggles bit 1 << i of preset parameter 9, so light 3 sends 8, and a second click
    // sends 0 again.
    for (int i = 0; i <= 4; ++i) {
        sent.clear();
        click(w->canvas("OnOffSw", i));
        ASSERT_EQ(sent.messages().size(), 1u) << i;
        EXPECT_EQ(hex(sent.messages()[0]), hex(change(0, 9, 1 << i))) << i;
        EXPECT_EQ(w->canvas("OnOffSw", i)->backdrop(), picture("IledR1.bmp")) << i;
        click(w->canvas("OnOffSw", i));
        EXPECT_EQ(hex(sent.messages().back()), hex(change(0, 9, 0))) << "a second click restores " << i;
        EXPECT_EQ(w->canvas("OnOffSw", i)->backdrop(), picture("IledR0.bmp")) << i;
    }
}

TEST_F(LMainControls, APressShowsThePressedPictureAndTheReleaseActsWhereverItIs)
{
    openWindow();
    PicCanvas* b = w->canvas("ButC", 4);
    // The press only changes the picture; the release at (300, 200), outside the button, still
    // acts and sends SystemRequest.
    press(b);
    EXPECT_EQ(b->backdrop(), LMainPictures::button(true));
    EXPECT_TRUE(sent.messages().empty());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(300, 200), b->mapToGlobal(QPointF(300, 200)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &release);
    EXPECT_EQ(b->backdrop(), LMainPictures::button(false));
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{SystemRequest}));

    // A light shows its pressed picture while it is held down.
    press(w->canvas("OnOffSw", 3));
    EXPECT_EQ(w->canvas("OnOffSw", 3)->backdrop(), picture("IledR2.bmp"));
}

TEST_F(LMainControls, RequestAndWriteButtons)
{
    openWindow();
    // With Cur_PST at 17, both buttons send PresetRequest, and the write button also sets WRTYPE
    // to 2.
    A____A::Cur_PST = 17;
    click(w->canvas("ButC", 6));
    click(w->canvas("ButC", 7));
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{PresetRequest, PresetRequest}));
    EXPECT_EQ(A____A::WRTYPE, 2);
}

TEST_F(LMainControls, TempoSourceLightSelectsItsSourceAndResendsTheTempo)
{
    openWindow();
    A____A::GPVal[30] = 133;
    // This sets system parameter 8 to the light's index, then resends preset parameter 30 with its
    // current 133, carried as 05 08; light 0 goes dark.
    click(w->canvas("SourceSw", 2));
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(2, 8, 2), change(0, 30, 133)}));
    EXPECT_EQ(w->canvas("SourceSw", 2)->backdrop(), picture("IledR1.bmp"));
    EXPECT_EQ(w->canvas("SourceSw", 0)->backdrop(), picture("IledR0.bmp"));
}

TEST_F(LMainControls, PresetSetsDrumBeatTogglesAnyNonZeroToOff)
{
    openWindow();
    struct Case {
        int before, after;
    } cases[] = {{7, 0}, {1, 0}, {0, 1}};
    for (const auto& c : cases) {
        sent.clear();
        A____A::GMVal[5] = c.before;
        click(w->canvas("ParLedM", 5));
        EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(2, 5, c.after)})) << c.before;
        EXPECT_EQ(w->canvas("ParLedM", 5)->backdrop(), picture(c.after ? "IledGx1.bmp" : "IledGx0.bmp"));
    }
}

TEST_F(LMainControls, PresetSensingPollsWhileOn)
{
    openWindow();
    click(w->canvas("CheckPS"));
    EXPECT_TRUE(w->ParSenON);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->canvas("CheckPS")->backdrop(), picture("IledR1.bmp"));
    // The ticks are driven by hand instead of by waiting; each one sends a PresetRequest while
    // sensing is on.
    w->Timer1->onTick();
    w->Timer1->onTick();
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{PresetRequest, PresetRequest}));
    w->ParameterSensing(false);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->canvas("CheckPS")->backdrop(), picture("IledR0.bmp"));
}

TEST_F(LMainControls, FallbackSaveOffersTheEditorsValuesOnceAndKeepsTheEditBuffer)
{
    openWindow();
    int dialogs = 0;
    const QString file = prefs.filePath("fallback.syx");
    // The chooser counts its calls and returns a file in the temporary folder in place of a
    // dialog.
    Shell::setFileChooser([&](const Shell::FileRequest&) {
        ++dialogs;
        return file;
    });
    auto ped = std::make_shared<VexoraTar_Prog>();
    ped->Name = "From the unit";
    A____A::TARQ_PED = ped;
    A____A::GPVal[12] = 77;
    A____A::SAVE_PRG_ON = true;
    // Two ticks check that the save happens once, then stops the timer and clears SAVE_PRG_ON.
    w->PstTimer->start(1000, false);
    w->PstTimer->onTick();
    w->PstTimer->onTick();
    Shell::setFileChooser({});
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(A____A::SAVE_PRG_ON);
    EXPECT_FALSE(w->PstTimer->isActive());
    EXPECT_EQ(A____A::TARQ_PED, ped);
    EXPECT_EQ(ped->Name, "From the unit");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray msg = f.readAll();
    // The 82 bytes are the 7-byte header, 74 packed bytes holding the 64 values, and F7. Unpacked,
    // value 12 must be the editor's 77, while the edit buffer object stays untouched.
    ASSERT_EQ(msg.size(), 82);
    EXPECT_TRUE(msg.startsWith(bytes("F000013703010B")));
    EXPECT_EQ(uchar(msg.back()), 0xF7);
    EXPECT_EQ(uchar(TARQ_Code_Module::UnPackTarq(msg.mid(7, 74))[12]), 77);
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(LMainControls, NameWheelsStepTheSlotsWithWrapAround)
{
    openWindow();
    A____A::Cur_PST = 0;
    wheel(w->label("CurPName"), 120);  // away from the user: previous
    EXPECT_EQ(A____A::Cur_PST, 199);
    // Stepping back from slot 0 wraps to 199, sends system parameter 0 with the new slot, then
    // asks for the preset.
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(2, 0, 199), PresetRequest}));
    EXPECT_EQ(w->label("CurPNo")->text(), "199");
    sent.clear();
    wheel(w->label("CurPName"), -960);  // a large turn toward the user: one slot on
    EXPECT_EQ(A____A::Cur_PST, 0);
    sent.clear();
    wheel(w->label("CurPName"), 0, 120);  // sideways only
    EXPECT_TRUE(sent.messages().empty());

    // The drum-beat name wraps forward from 199 to 0 and sends preset parameter 31 first.
    A____A::Cur_SEQ = 199;
    wheel(w->label("CurBName"), -120);
    EXPECT_EQ(A____A::Cur_SEQ, 0);
    EXPECT_EQ(sent.messages().front(), change(0, 31, 0));
}

TEST_F(LMainControls, CaptionsAnswerNoMouse)
{
    openWindow();
    // Plain captions, including StaticText1 at index -1, must neither send nor open a pop-up on a
    // click or a wheel turn.
    for (auto [name, index] : {std::pair{"ParLA", 1}, {"ParGrp", 0}, {"Tempol", 0}, {"StaticText1", -1}}) {
        click(w->label(name, index));
        wheel(w->label(name, index), 120);
    }
    EXPECT_TRUE(sent.messages().empty());
    EXPECT_TRUE(popped.empty());
}

TEST_F(LMainControls, AmpKnobDragSendsEachNewValue)
{
    openWindow();
    Pref_Module::Pref_Control[1] = 1;  // linear: by vertical travel
    QWidget* amp = w->control("AmpC");
    const QPointF at(9 + 30, 56 + 25);
    QMouseEvent down(QEvent::MouseButtonPress, at, amp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(amp, &down);
    // These are ten upward moves of 4 pixels each, 40 in all, with the left button held.
    for (int dy = 4; dy <= 40; dy += 4) {
        const QPointF p = at - QPointF(0, dy);
        QMouseEvent move(QEvent::MouseMove, p, amp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(amp, &move);
    }
    QMouseEvent up(QEvent::MouseButtonRelease, at, amp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(amp, &up);
    // The preference is restored before the assertions below, since a failed ASSERT returns early
    // and would leave it set.
    Pref_Module::Pref_Control[1] = 0;

    const auto msgs = sent.messages();
    ASSERT_FALSE(msgs.empty());
    int last = 0;
    for (const QByteArray& m : msgs) {
        ASSERT_EQ(m.size(), 12) << hex(m);
        EXPECT_EQ(m.left(9), change(0, 12, 0).left(9)) << hex(m);
        // The value is rebuilt from its two 4-bit halves as change() writes them, and each send
        // must exceed the one before.
        const int value = uchar(m[9]) + 16 * uchar(m[10]);
        EXPECT_GT(value, last);
        last = value;
    }
    EXPECT_EQ(A____A::GPVal[12], last);
    EXPECT_EQ(hex(msgs.back()), hex(change(0, 12, last)));
}

} // namespace
