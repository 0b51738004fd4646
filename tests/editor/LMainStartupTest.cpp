// The window's opening: the start-up data shown without sending, the two
// requests, opacity, drops; and against the simulated unit over JACK.
#include "EditorFixture.h"

#include "bank/L_File_load.h"
#include "editor/LMainActions.h"
#include "editor/StatusNotice.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_OSX_Module.h"
#include "platform/MidiClientMBS.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"

#include <QFile>
#include <QThread>

namespace {

// The three requests share the header and differ only in the byte before F7.
const QByteArray PresetRequest = bytes("F000013703010AF7");
const QByteArray SystemRequest = bytes("F000013703010EF7");
const QByteArray DrumRequest = bytes("F000013703010CF7");

// Builds 44 zero values with the tempo at index 8, packs them with PackTarq and frames them with
// QHEAD, type 0x0D and F7. The cases below treat the result as 59 bytes long.
QByteArray drumDump(int tempo)
{
    QByteArray v(44, '\0');
    v[8] = char(tempo);
    return A____A::QHEAD + char(0x0D) + TARQ_Code_Module::PackTarq(v) + char(0xF7);
}

// Seven-byte groups, each led by the top bits of its bytes.
QByteArray pack7(const QByteArray& values)
{
    QByteArray packed;
    for (int g = 0; g < values.size(); g += 7) {
        const int len = qMin(7, int(values.size()) - g);
        int flag = 0;
        for (int k = 0; k < len; ++k)
            if (uchar(values[g + k]) & 0x80)
                flag |= 1 << k;
        packed += char(flag);
        for (int k = 0; k < len; ++k)
            packed += char(values[g + k] & 0x7F);
    }
    return packed;
}

// Forty-six values, with the current preset at index 0 and the tempo at index 2.
QByteArray systemValues(int currentPreset, int tempo)
{
    QByteArray v(46, '\0');
    v[0] = char(currentPreset);
    v[2] = char(tempo);
    return v;
}

// The settings dump is packed with pack7 rather than PackTarq, and its type byte is 0x0F.
QByteArray systemDump(int currentPreset, int tempo)
{
    return A____A::QHEAD + char(0x0F) + pack7(systemValues(currentPreset, tempo)) + char(0xF7);
}

QByteArray presetMessage(int type, const QByteArray& values)
{
    return A____A::QHEAD + char(type) + TARQ_Code_Module::PackTarq(values) + char(0xF7);
}

class LMainStartup : public EditorFixture {};

TEST_F(LMainStartup, OpeningShowsTheStartUpDataAndAsksForSystemThenPreset)
{
    w->show();
    QApplication::processEvents();
    // Showing the window sends the system request before the preset request, and nothing else.
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{SystemRequest, PresetRequest}));
    EXPECT_FALSE(A____A::GONOT);
    // The start-up files are real dumps: their drum beat and settings are shown.
    ASSERT_EQ(LMain::IniDrm().size(), 59);
    ASSERT_EQ(LMain::IniMain().size(), 61);
    // Bytes 7 to 57 of the 59-byte start-up drum file are its packed data, without the seven
    // leading bytes and the final F7.
    EXPECT_EQ(A____A::TARQ_SED->Data, LMain::IniDrm().mid(7, 51));
    // The current preset number is shown zero-padded to three digits, so 4 becomes "004".
    EXPECT_EQ(w->label("CurPNo")->text(), QString("%1").arg(A____A::GMVal[0], 3, 10, QChar('0')));
    EXPECT_TRUE(w->TimerIntr->isActive());
    EXPECT_TRUE(w->acceptDrops());
}

// Only a 59-byte drum file loads, counted after a missing F7 is appended. A 58-byte file without
// F7 grows to 59 and loads. A 58-byte file that already ends in F7 stays 58 and is refused. An
// empty file becomes a lone F7 and is refused.
TEST_F(LMainStartup, StartUpFilesOfTheWrongLengthAreIgnoredButBothRequestsGo)
{
    struct Case {
        QByteArray drum;
        bool drumShown;
    } cases[] = {
        {drumDump(99), true},
        {drumDump(99).chopped(1), true},  // the missing F7 is appended
        {drumDump(99) + char(0), false},  // 60 bytes
        {drumDump(99).left(57) + char(0xF7), false},  // 58 bytes ending in F7
        {QByteArray(), false},
    };
    for (const auto& c : cases) {
        sent.clear();
        // Both values are zeroed on each pass, so a value shown by an earlier case cannot satisfy
        // a later one.
        A____A::GSVal[8] = 0;
        A____A::GMVal[2] = 0;
        // The settings dump is passed without its F7 and is still shown.
        LMainActions::Open(c.drum, systemDump(4, 130).chopped(1));
        EXPECT_EQ(A____A::GSVal[8], c.drumShown ? 99 : 0) << c.drum.size();
        EXPECT_EQ(A____A::GMVal[2], 130) << "the settings are shown either way";
        EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{SystemRequest, PresetRequest}));
        EXPECT_FALSE(A____A::GONOT);
    }
}

// A word from the start-up (a bank file that could not be read) waits for
// the window and is on its status line when it opens, readable in full.
TEST_F(LMainStartup, StartUpNoticeIsOnTheStatusLineWhenTheWindowOpens)
{
    // The notice is posted before the window exists, so it is pending when the window opens.
    // takePending coming back empty shows the window consumed it.
    LMain::discard();
    StatusNotice::show(L_File_load::BankKeptNotice);
    w = LMain::instance();
    openWindow();
    CapLabel* status = w->label("Status");
    EXPECT_EQ(status->text(), QString::fromLatin1(L_File_load::BankKeptNotice));
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());
    EXPECT_TRUE(StatusNotice::takePending().isEmpty());
    w->grab().save("/tmp/vx-startup-notice.png");

    // One naming a long path is cut with an ellipsis, not mid-letter, and
    // shows whole in its tip.
    const QByteArray longNotice = "The user bank could not be saved to /home/someone/.local/share/Glimmerock/"
                                  "Vexoratarq III SE/vxtar3.dat.";
    // Text too wide for the label is cut with U+2026 in shownText, while the tip keeps the full
    // text.
    w->setStatus(longNotice);
    EXPECT_TRUE(status->shownText().endsWith(QChar(0x2026))) << status->shownText().toStdString();
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->shownText()), status->width());
    EXPECT_EQ(status->tipText(), QString::fromLatin1(longNotice));
}

TEST_F(LMainStartup, OpacityFromTheStoredPercentage)
{
    struct Case {
        int percent;
        double opacity;
    } cases[] = {{0, 1.0}, {1, 0.01}, {50, 0.5}, {99, 0.99}, {100, 1.0}};
    // Each case builds a new window so that Event_Open reads the stored percentage afresh. The
    // percentages 0 and 100 leave the window fully opaque.
    for (const auto& c : cases) {
        LMain::discard();
        A____A::TransPar[5] = c.percent;
        w = LMain::instance();
        w->Event_Open();
        EXPECT_NEAR(w->windowOpacity(), c.opacity, 0.005) << c.percent;
    }
}

TEST_F(LMainStartup, ANewWindowStartsAfreshAndOpensAgain)
{
    openWindow();
    w->ParameterSensing(true);
    w->CMMenuTag = 9;
    KnobPanelState::ParValueNOT[4] = true;
    // Discarding and recreating the window clears the sensing flag, the menu tag, the knob flags
    // and Timer1. Showing the new window sends both requests again.
    LMain::discard();
    w = LMain::instance();
    EXPECT_FALSE(w->ParSenON);
    EXPECT_EQ(w->CMMenuTag, 0);
    EXPECT_FALSE(KnobPanelState::ParValueNOT[4]);
    EXPECT_FALSE(w->Timer1->isActive());
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{SystemRequest, PresetRequest}));
}

// A file loads only as a single 82-byte message with the first-generation header, type 0x0B or
// 0x02, all data bytes below 80h, and F7 as its last byte. Leading junk is skipped. A store
// message loads too, but it is sent on as an edit message.
TEST_F(LMainStartup, ADroppedFileLoadsOnlyWhenItIsOneCleanPresetMessage)
{
    openWindow();
    QByteArray values(64, '\0');
    values[12] = 66;
    const QByteArray good = presetMessage(0x0B, values);
    QByteArray dirty = good;
    dirty[20] = char(0x85);
    QByteArray gen2 = good;
    gen2[4] = 0x02;
    QByteArray noEnd = good;
    // Index 81 is the last byte of the 82-byte message, so this overwrites its F7.
    noEnd[81] = 0x00;
    struct Case {
        const char* what;
        QByteArray file;
        bool loads;
    } cases[] = {
        {"edit message", good, true},
        {"store message", presetMessage(0x02, values), true},
        {"junk before the message", QByteArray("junk") + good, true},
        {"81 bytes", good.left(80) + char(0xF7), false},
        {"83 bytes", good.left(81) + char(0) + char(0xF7), false},
        {"data byte of 80h or more", dirty, false},
        {"generation-2 header", gen2, false},
        {"no end mark", noEnd, false},
        {"drum-beat type", presetMessage(0x0D, values), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cases) {
        sent.clear();
        w->setStatus("---");
        A____A::GPVal[12] = 0;
        const QString path = prefs.filePath(QStringLiteral("drop.syx"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        // Two paths are dropped but only the first is written. The Sts label shows that first path
        // whether the load succeeds or not.
        w->Event_DropObject({path, prefs.filePath("second.syx")});
        EXPECT_EQ(w->label("Sts")->text(), path) << c.what;
        if (c.loads) {
            // Sent to the edit buffer; its echo then asks for the drum beat.
            EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{presetMessage(0x0B, values), DrumRequest}))
                << c.what;
            EXPECT_EQ(A____A::GPVal[12], 66) << c.what;
        } else {
            EXPECT_TRUE(sent.messages().empty()) << c.what;
            EXPECT_EQ(w->label("Status")->text(), "File not loaded") << c.what;
            EXPECT_EQ(A____A::GPVal[12], 0) << c.what;
        }
    }
}

// Against the simulated unit: the editor's real MIDI ports on the JACK server.
class LMainWithUnit : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The unit must exist and answer before any port is set up.
        VX_REQUIRE_JACK();
        MidiClientMBS::setNameTag(JackEnv::uniqueName("-e"));
        unit = std::make_unique<SimUnit>();
        ASSERT_TRUE(unit->ok());
        // The settings file naming the unit's ports is written before Initialize_Midi_OSX, so the
        // editor opens those ports. Both port numbers must come out at 0 or above.
        QFile f(App::Pref_Path + "glsvx2m.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("5\n5\n5\n" + unit->outputPortName().toLatin1() + "\n\n" + unit->inputPortName().toLatin1()
                + "\noff\non\noff\n");
        f.close();
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
        settle();
    }
    void TearDown() override
    {
        // MIDI is shut down before the unit goes away, and the name tag is cleared for the next
        // test.
        Midi_OSX_Module::KillMidi_OSX();
        MidiClientMBS::setNameTag({});
        unit.reset();
        EditorFixture::TearDown();
    }

    static bool pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        return EventPump::until(pred, timeout);
    }

    // The editor's ports are linked to the unit before anything is sent.
    void settle()
    {
        // The traffic is cleared after linking, so heard() starts empty for the test.
        ASSERT_TRUE(unit->waitLinked());
        unit->clearTraffic();
    }

    // What the unit heard from the editor, identity requests left out.
    std::vector<QByteArray> heard() const
    {
        std::vector<QByteArray> out;
        for (const QByteArray& m : unit->received())
            if (m.size() < 2 || uchar(m[1]) != 0x7E)
                out.push_back(m);
        return out;
    }

    // Waits until the unit heard n more messages than at mark and returns them.
    std::vector<QByteArray> heardSince(size_t mark, size_t n)
    {
        // If the wait times out, the list may hold fewer than n messages. qMin keeps a mark beyond
        // the end from indexing past it.
        pumpUntil([&] { return heard().size() >= mark + n; });
        const auto all = heard();
        return std::vector<QByteArray>(all.begin() + qMin(mark, all.size()), all.end());
    }

    std::unique_ptr<SimUnit> unit;
};

TEST_F(LMainWithUnit, StartsAsksInOrderAndShowsTheUnitsDumpsWithoutSendingBack)
{
    QByteArray sys(46, '\0');
    sys[0] = 42;   // current preset
    sys[1] = 17;   // current drum beat
    sys[2] = 126;  // tempo
    sys[8] = 2;    // the preset's tempo
    unit->setSystem(pack7(sys));
    QByteArray values(64, '\0');
    values[0] = 5;
    // Bits 0 and 3 are set, so switches 0 and 3 should show lit and switch 1 unlit.
    values[9] = 1 + 8;
    values[11] = 20;
    // This value is what the wait below watches for.
    values[12] = 64;
    values[29] = 3;
    unit->setEditPreset(TARQ_Code_Module::PackTarq(values));
    A____A::TARQ_PRG[42]->Name = "Unit preset";

    w->show();
    // The wait needs both the preset shown and three messages heard. waitSettled then lets any
    // late echo arrive before the count is checked for exactly three.
    ASSERT_TRUE(pumpUntil([&] { return A____A::GPVal[12] == 64 && heard().size() >= 3; }));
    ASSERT_TRUE(unit->waitSettled());
    const auto got = heard();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(hex(got[0]), hex(SystemRequest));
    EXPECT_EQ(hex(got[1]), hex(PresetRequest));
    EXPECT_EQ(hex(got[2]), hex(DrumRequest)) << "the preset dump asks for the drum beat";
    EXPECT_EQ(got.size(), 3u) << "nothing sent back while the dumps were shown";

    EXPECT_EQ(w->label("CurPNo")->text(), "042");
    EXPECT_EQ(w->label("CurBNo")->text(), "017");
    // The model label at index 11 is the amp name from character 4 on.
    EXPECT_EQ(w->label("ParVVV", 11)->text(), QString::fromLatin1(A____A::lab_AM3[20].mid(4)));
    EXPECT_EQ(w->label("ParVVV", 0)->text(), QString::fromLatin1(A____A::lab_FX3[5]));
    EXPECT_EQ(w->canvas("OnOffSw", 0)->backdrop(), picture("IledR1.bmp"));
    EXPECT_EQ(w->canvas("OnOffSw", 3)->backdrop(), picture("IledR1.bmp"));
    EXPECT_EQ(w->canvas("OnOffSw", 1)->backdrop(), picture("IledR0.bmp"));
    EXPECT_EQ(w->canvas("SourceSw", 2)->backdrop(), picture("IledR1.bmp"));
    EXPECT_FALSE(w->label("MFXLab", 29)->text().isEmpty());
    EXPECT_NE(w->label("MFXLab", 29)->text(), "0");
    EXPECT_EQ(A____A::GMVal[2], 126);
    EXPECT_FALSE(A____A::GONOT);
}

TEST_F(LMainWithUnit, EditsFromTheWindowReachTheUnitAsExactBytes)
{
    openWindow();
    pumpUntil([&] { return heard().size() >= 3; });
    ASSERT_TRUE(unit->waitSettled());
    size_t mark = heard().size();

    click(w->canvas("OnOffSw", 3));
    const int nine = A____A::GPVal[9];
    EXPECT_EQ(heardSince(mark, 1), (std::vector<QByteArray>{change(0, 9, nine)}));
    EXPECT_EQ(nine & 8, 8);

    mark = heard().size();
    // The popup handler always picks the last item, which for this list is value 54.
    Shell::setPopMenuHandler([](const QList<QByteArray>& items, int, int) { return int(items.size()) - 1; });
    click(w->label("MFXLab", 29));
    EXPECT_EQ(heardSince(mark, 1), (std::vector<QByteArray>{change(0, 29, 54)}));

    mark = heard().size();
    // Starting from slot 7, a wheel delta of -120 selects slot 8. The editor sends the slot change
    // first and then the preset request.
    A____A::Cur_PST = 7;
    wheel(w->label("CurPName"), -120);
    EXPECT_EQ(heardSince(mark, 2), (std::vector<QByteArray>{change(2, 0, 8), PresetRequest}));
}

} // namespace
