// The drum-beat template window: its frame, its File commands and the
// drum-beat functions on the current drum beat.
#include "TemplWindowFixture.h"

#include "drumbeat/LDrum_Seq.h"
#include "templates/DrumBeatFunctions.h"
#include "templates/ui/MenuTmp.h"
#include "templates/ui/TemplateS.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>

// Fixture for the drum-beat template window, template number 1. TearDown deletes whatever window
// TemplateS::existing() returns before the base teardown, so a later test does not find this
// test's window.
class TemplateS_ : public TemplWindowFixture {
protected:
    void SetUp() override
    {
        TemplWindowFixture::SetUp();
    }
    void TearDown() override
    {
        delete TemplateS::existing();
        TemplWindowFixture::TearDown();
    }

    // Opens the window through the module and runs pending events so it is built before it is
    // looked up. The result can be null, which the tests check with ASSERT_TRUE.
    static TemplateS* openS()
    {
        Templates_Module::SHOWTempl(1);
        QApplication::processEvents();
        return TemplateS::existing();
    }

    // Steps as (kick, snare, hats, perc) levels, shown as a received beat.
    static void setBeat(const std::vector<std::array<int, 4>>& steps)
    {
        // Packs four 2-bit lane levels into one byte per step: kick in bits 0-1, snare 2-3, hats
        // 4-5, perc 6-7. Step s goes to byte 12+s of a 44-byte beat, so bytes 0..11 and any steps
        // not given stay zero. For example, levels (1,2,3,0) pack to 1+8+48+0=57.
        QByteArray beat(44, '\0');
        for (size_t s = 0; s < steps.size(); ++s) {
            const auto& l = steps[s];
            beat[int(12 + s)] = char(l[0] + 4 * l[1] + 16 * l[2] + 64 * l[3]);
        }
        showBeat(beat);
    }

    // A whole drum beat shown as a received one: its values and lane levels.
    static void showBeat(const QByteArray& beat)
    {
        // Hands the beat to the sequencer display and unpacks the same bytes into DMVal, so the
        // functions that read lane levels see the steps that are shown. Byte 57 unpacks to lanes
        // 1, 2, 3, 0.
        LDrum_Seq::DISPLAY_SEQ(beat);
        for (int s = 0; s < 32; ++s)
            for (int k = 0; k < 4; ++k)
                A____A::DMVal[size_t(s)][size_t(k)] = (uchar(beat[12 + s]) >> (2 * k)) & 3;
    }

    // Drum-beat step writes sent since the last clear, as (step, value).
    std::vector<std::pair<int, int>> stepWrites() const
    {
        // Takes 12-byte messages with 0x01 at byte 6 and 1 at byte 7 as step writes. Byte 8 holds
        // the step plus 12, the same offset as in the beat. The value is split into byte 9 plus 16
        // times byte 10, so bytes 9=9 and 10=3 mean 57.
        std::vector<std::pair<int, int>> out;
        for (const QByteArray& m : sent.messages())
            if (m.size() == 12 && uchar(m[6]) == 0x01 && m[7] == 1)
                out.emplace_back(uchar(m[8]) - 12, uchar(m[9]) + 16 * uchar(m[10]));
        return out;
    }

    static void clickFunction(TemplateS* t, int row)
    {
        // Clicks the centre of the row's visual rectangle on the viewport, the widget that
        // receives the list's mouse events.
        const QRect r = t->List21->visualItemRect(t->List21->item(row));
        click(t->List21->viewport(), r.center());
    }
};

TEST_F(TemplateS_, FloatsWithItsLayout)
{
    TemplateS* t = openS();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->windowTitle(), "Drum Beat Templates");
    EXPECT_EQ(t->body()->size(), QSize(556, 254));
    EXPECT_TRUE(t->windowFlags() & Qt::Tool);
    // Over the drum beat editor when it exists; the main window until then.
    EXPECT_EQ(t->parentWidget(), w);
    EXPECT_EQ(t->TplNo, 1);
    EXPECT_EQ(t->LbGrid->geometry(), QRect(191, 48, 240, 200));
    EXPECT_EQ(t->List21->geometry(), QRect(16, 26, 144, 118));
    EXPECT_EQ(t->List21->count(), 8);
    EXPECT_EQ(t->List21->item(7)->text(), "Duplicate Bar 1");
    EXPECT_EQ(t->AutoL->geometry(), QRect(443, 167, 106, 14));
    EXPECT_FALSE(t->AutoL->isChecked());
    // No "Load All from User Bank" here: disabled in the menu, left out of the pop-up.
    QAction* loadAll = t->menuTmp()->item("FileLoadAllfromUseerBank");
    ASSERT_TRUE(loadAll);
    t->menuTmp()->menu("FileMenu")->aboutToShow();
    EXPECT_FALSE(loadAll->isEnabled());
    // A disabled item cannot be run by name either: runItem reports false.
    EXPECT_FALSE(t->runItem("FileLoadAllfromUseerBank"));
    // A popAnswer of -1 dismisses the pop-up, so this click only records the offered entries. The
    // later value 5 picks "Close", with separators counted, and that hides the window.
    popAnswer = -1;
    click(t->FileLab);
    ASSERT_FALSE(popped.empty());
    EXPECT_EQ(popped.back(), QList<QByteArray>({"Save Template As...", "Load Templates from File", "-", "Clear All",
                                                "-", "Close"}));
    popAnswer = 5;
    click(t->FileLab);
    EXPECT_FALSE(t->isVisible());
}

TEST_F(TemplateS_, FunctionsSendTheirSteps)
{
    struct Case {
        int row;
        std::vector<int> steps; // written, in order
    };
    // Expected step orders: row 1 writes each of the 32 steps once, and row 0 writes them four
    // times (128 writes). Rows 5, 6 and 7 write only steps 4, 8 and 16 onwards.
    std::vector<int> all, from4, from8, from16;
    for (int s = 0; s < 32; ++s) {
        all.push_back(s);
        if (s >= 4)
            from4.push_back(s);
        if (s >= 8)
            from8.push_back(s);
        if (s >= 16)
            from16.push_back(s);
    }
    std::vector<int> fourTimes;
    for (int k = 0; k < 4; ++k)
        fourTimes.insert(fourTimes.end(), all.begin(), all.end());
    const Case cases[] = {{1, all}, {0, fourTimes}, {5, from4}, {6, from8}, {7, from16}};
    std::vector<std::array<int, 4>> beat;
    // Each lane follows its own pattern, so a swapped or lost lane changes the packed value. Step
    // 9 has levels (1,2,2,1), which pack to 1+8+32+64=105.
    for (int s = 0; s < 32; ++s)
        beat.push_back({s % 4, (s / 4) % 4, (s + 1) % 4, (s / 8) % 4});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TemplateS* t = openS();
        setBeat(beat);
        sent.clear();
        clickFunction(t, c.row);
        const auto w = stepWrites();
        std::vector<int> steps;
        for (const auto& p : w)
            steps.push_back(p.first);
        EXPECT_EQ(steps, c.steps);
        // Row 1 clears only the kick lane: each written value is the step's packed byte without
        // its low two bits.
        if (c.row == 1) { // kick lane cleared, the rest kept
            for (const auto& [s, v] : w) {
                EXPECT_EQ(v, 4 * beat[size_t(s)][1] + 16 * beat[size_t(s)][2] + 64 * beat[size_t(s)][3]) << s;
            }
        }
        // For row 0, the fourth pass (writes 96..127) sends zero to every step.
        if (c.row == 0) {
            for (int s = 0; s < 32; ++s)
                EXPECT_EQ(w[size_t(96 + s)].second, 0) << s;
        }
        // Rows 5, 6 and 7 repeat the first 4, 8 or 16 steps across the bar: step s takes the
        // levels of step s mod len. With row 6, for example, step 13 copies step 5, and DMVal must
        // agree in the same way.
        if (c.row >= 5) {
            const int len = c.row == 5 ? 4 : c.row == 6 ? 8 : 16;
            for (const auto& [s, v] : w) {
                const auto& src = beat[size_t(s % len)];
                EXPECT_EQ(v, src[0] + 4 * src[1] + 16 * src[2] + 64 * src[3]) << s;
                EXPECT_EQ(A____A::DMVal[size_t(s)], A____A::DMVal[size_t(s % len)]) << s;
            }
        }
    }
}

TEST_F(TemplateS_, FunctionsRunOnClicksOnlyAndAutoSendAppliesOneLoad)
{
    TemplateS* t = openS();
    sent.clear();
    const QRect last = t->List21->visualItemRect(t->List21->item(7));
    // Four pixels below the last row's rectangle there is no item, so the click must send nothing.
    click(t->List21->viewport(), QPoint(last.center().x(), last.bottom() + 4));
    EXPECT_TRUE(sent.messages().empty()) << "below the last row";
    clickFunction(t, 1);
    // Clicking the row that is already selected runs it again, so two runs of row 1 give 2 x 32
    // writes.
    clickFunction(t, 1); // the selected row runs again
    EXPECT_EQ(stepWrites().size(), 64u);

    QByteArray beat = TARQ_Code_Module::PackTarq(QByteArray(44, char(3)));
    // A stored template is the 51-byte packed beat followed by its name padded with spaces to 50
    // bytes.
    store(1, {beat + QByteArray("Groove").leftJustified(50, ' ')});
    sent.clear();
    clickRow(t->LbGrid, 0);
    EXPECT_TRUE(sent.messages().empty()) << "no Auto Send";
    // The selection is cleared so that the next click selects row 0 again instead of landing on a
    // row that is already selected.
    t->LbGrid->clearSelection();
    // Ticking Auto Send sends nothing by itself. Only the next template selection sends one
    // 59-byte message, with 0x0D at byte 6 and the 51 beat bytes from byte 7.
    click(t->AutoL);
    EXPECT_TRUE(sent.messages().empty());
    clickRow(t->LbGrid, 0);
    ASSERT_EQ(sent.messages().size(), 1u);
    const QByteArray m = sent.messages()[0];
    EXPECT_EQ(m.size(), 59);
    EXPECT_EQ(uchar(m[6]), 0x0D);
    EXPECT_EQ(m.mid(7, 51), beat);
}

TEST_F(TemplateS_, Look)
{
    TemplateS* t = openS();
    store(1, {TARQ_Code_Module::PackTarq(QByteArray(44, '\0')) + QByteArray("Four on the floor").leftJustified(50, ' ')});
    clickFunction(t, 6);
    QApplication::processEvents();
    // The grab is saved to the temp directory for viewing. The checked pixel lies 3 pixels inside
    // the right edge of the first function row, mapped from the viewport into window coordinates.
    const QImage shot = t->grab().toImage();
    shot.save(QDir::temp().filePath("vx-templates.png"));
    const QRect cell = t->List21->visualItemRect(t->List21->item(0));
    const QPoint in = t->List21->viewport()->mapTo(t, QPoint(cell.right() - 3, cell.center().y()));
    EXPECT_EQ(shot.pixelColor(in), QColor(0x3D, 0x3D, 0x3D));
}
