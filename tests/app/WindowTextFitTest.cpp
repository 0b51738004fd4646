// Every window of the program, opened as a user opens it over a bank of the
// longest names and put through the longest texts the unit gives it, shows
// every text whole in this platform's font. The few texts that may not (those
// parked outside a window by its layout, names cut with "..." and a tool tip
// where a window's width is fixed) are listed with their reasons.
// VX_PICTURE_DIR=<folder> writes a picture of each window there.
#include "EveryWindowFixture.h"

#include "conversion/ConverterFixture.h"
#include "support/TextFit.h"
#include "support/TextFitShown.h"

#include "app/ui/MesQ.h"
#include "app/ui/PrefWin.h"
#include "app/ui/RenameX.h"
#include "bank/AnswerWatch.h"
#include "bank/ui/DrmBn.h"
#include "bank/ui/M_REC.h"
#include "bank/ui/M_TRN.h"
#include "bank/ui/M_UP.h"
#include "bank/ui/PstBn.h"
#include "bank/ui/WriteSnd.h"
#include "conversion/ui/DebugC.h"
#include "conversion/ui/V2V3.h"
#include "drumbeat/ui/LSeq.h"
#include "drumbeat/ui/TransWin.h"
#include "editor/Menus_Module.h"
#include "filterseq/ui/SeqFlt.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/Lbank.h"
#include "mapping/CNtMapModule.h"
#include "mapping/ui/CntSetup.h"
#include "mapping/ui/ControlSel.h"
#include "mapping/ui/DrumMapWin.h"
#include "mapping/ui/ParSelect.h"
#include "midi/Midi_Module.h"
#include "midi/ui/Debug.h"
#include "midi/ui/MIDI_IO.h"
#include "params/ShortNames.h"
#include "params/ui/Selector.h"
#include "playlist/ui/Playlist.h"
#include "protocol/MIDISYS.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "system/ui/ExPed.h"
#include "system/ui/LHide.h"
#include "system/ui/SystemW.h"
#include "templates/Templates_Module.h"
#include "templates/ui/TempAmp.h"
#include "templates/ui/TempDly.h"
#include "templates/ui/TempFX.h"
#include "templates/ui/TemplateD.h"
#include "templates/ui/TemplateS.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using namespace EveryWindowFill;
using TextFit::Fault;
using Check = std::function<void(const QString& state)>;

// A text that may stay as it is, and why.
struct Allowed {
    // Matched as a prefix of the misfit's control text, so "QTreeWidget" covers a misfit in any
    // tree of the window, while "QTreeWidget PrGrid column 1" covers only that column.
    const char* control;  // the start of the misfit's control
    // Must equal the misfit's fault exactly, so an Outside misfit never satisfies a Cut entry for
    // the same control.
    Fault fault;
    // Printed only when the entry went unmet during the whole run, to say which exception is no
    // longer needed.
    const char* reason;
    // When true, a cut counts as allowed only if the misfit reports elidedWithTip, so the same
    // control cut bare still fails.
    bool elided = false;  // cut only with "..." and the whole text as tool tip
};

// One window under test. The name also names the test instance and, with VX_PICTURE_DIR set, the
// picture file, so each name must be unique and usable as a test name.
struct Case {
    const char* name;
    // The test holds the returned window in a QPointer, so a window destroyed during its walk
    // stops further checks.
    std::function<QWidget*()> open;  // opens and fills the window
    // Every entry must match at least one misfit somewhere in the run, or the test fails on it.
    std::vector<Allowed> allowed;
    // Puts the window through the texts it can show, checking after each.
    std::function<void(QWidget*, const Check&)> walk = {};
};

// Every value 0..127 of every parameter at once, as dumps of the unit.
void presetWalk(QWidget*, const Check& check)
{
    // Values run 0..127, the span of a byte below 80h. Each round fills all 64 data bytes with the
    // same v, so every parameter shows its text for v at once before the window is checked: 128
    // checks in all.
    for (int v = 0; v < 128; ++v) {
        // The dump goes in through the receive entry, as if the unit had sent it.
        TARQ_MIDI_Module::MidiExclRec(dump(0x0B, QByteArray(64, char(v))));
        check(QStringLiteral("preset values %1").arg(v));
    }
}
void drumWalk(QWidget*, const Check& check)
{
    // Same scheme with 44 data bytes per dump.
    for (int v = 0; v < 128; ++v) {
        TARQ_MIDI_Module::MidiExclRec(dump(0x0D, QByteArray(44, char(v))));
        check(QStringLiteral("drum-beat values %1").arg(v));
    }
}
void systemWalk(QWidget*, const Check& check)
{
    // Same scheme with 46 data bytes per dump.
    for (int v = 0; v < 128; ++v) {
        TARQ_MIDI_Module::MidiExclRec(dump(0x0F, QByteArray(46, char(v))));
        check(QStringLiteral("system values %1").arg(v));
    }
}
void allWalks(QWidget* w, const Check& check)
{
    // Runs the three walks in turn, 384 checks in all.
    presetWalk(w, check);
    drumWalk(w, check);
    systemWalk(w, check);
}

// Each Case from cases() becomes one instance of the test below.
class EveryWindow : public EveryWindowFixture, public ::testing::WithParamInterface<Case> {};

// True when the exception covers the misfit. For example, {"QTreeWidget", Cut, ..., true} matches
// a misfit on "QTreeWidget PrGrid column 1" that is cut with a tool tip, but not one cut without
// it, nor one that is Outside.
bool matches(const Allowed& a, const TextFit::Misfit& m)
{
    return m.control.startsWith(QLatin1String(a.control)) && m.fault == a.fault && (!a.elided || m.elidedWithTip);
}

TEST_P(EveryWindow, ShowsEveryTextWhole)
{
    const Case& c = GetParam();
    // QPointer turns null if the window is destroyed, and check() tests that first.
    QPointer<QWidget> win = c.open();
    ASSERT_TRUE(win);
    // Failure texts already reported: a misfit seen at all 128 values is reported once, under the
    // first state that showed it.
    std::set<std::string> told;
    // Parallel to c.allowed: met[i] records whether entry i matched at least once in any state.
    std::vector<bool> met(c.allowed.size(), false);
    const Check check = [&](const QString& state) {
        if (!win)
            return;
        // Every misfit found in the window as it stands now.
        for (const TextFit::Misfit& m : TextFit::check(win)) {
            bool ok = false;
            // Every entry is tried, not only the first that matches, so each matching entry is
            // marked as needed.
            for (size_t i = 0; i < c.allowed.size(); ++i)
                if (matches(c.allowed[i], m))
                    ok = met[i] = true;
            const std::string text = TextFit::describe(m);
            // insert().second is true only the first time this text is seen.
            if (!ok && told.insert(text).second)
                ADD_FAILURE() << state.toStdString() << ": " << text;
        }
    };
    // Checked as opened, before any walk, so cases without a walk are still checked once.
    check(QStringLiteral("as opened"));
    // The picture shows the window as opened, before the walk changes it.
    if (const QString dir = qEnvironmentVariable("VX_PICTURE_DIR"); !dir.isEmpty())
        win->grab().save(dir + "/" + c.name + ".png");
    // c.walk is empty for cases built without a fourth member.
    if (c.walk)
        c.walk(win, check);
    // An exception nothing needs any more goes from the list.
    for (size_t i = 0; i < c.allowed.size(); ++i)
        EXPECT_TRUE(met[i]) << c.allowed[i].control << " no longer needs its exception: "
                            << c.allowed[i].reason;
}

// The whole update, tick by tick on the fake clock, until the window closes.
void osUpdateWalk(QWidget* w, const Check& check)
{
    // The cases using this walk open the window through osUpdate, and the QPointer lets the loop
    // notice the window going away.
    QPointer<M_UP> u = static_cast<M_UP*>(w);
    u->StartCom->click();
    // At most 400 ticks of 500 ms, or 200 s of fake time. The loop ends earlier once the window
    // hides or is destroyed.
    for (int step = 0; step < 400 && u && u->isVisible(); ++step) {
        // The check comes before each tick, so the first one is at 0 ms and step 3 is labelled
        // "update at 1500 ms".
        check(QStringLiteral("update at %1 ms").arg(step * 500));
        // Moves the fake clock, so the update's timed steps advance between checks.
        EveryWindowFixture::theClock->advance(500);
    }
}

// A whole-bank receive of the kind, as the unit answers each request in
// turn: every preset, every drum beat but the last (whose answer ends the
// receive and closes the window), then the stall of that last one.
Case receive(const char* name, int type, int bankSize, std::function<QByteArray(int)> preset,
             std::function<QByteArray(int)> drum)
{
    // Each answer is followed by the wait given below, so answers and requests alternate one by
    // one.
    const auto answer = [](const QByteArray& msg) {
        TARQ_MIDI_Module::MidiExclRec(msg);
        EveryWindowFixture::theClock->advance(1010); // past the longest pause (1001 ms) before the next request
    };
    // Built with no exceptions: every text of the receive must fit.
    return {name,
            [type] {
                // Set before the window is created and shown.
                A____A::Receive_TYPE = type;
                auto* r = new M_REC(LMain::instance());
                r->ShowModal();
                return static_cast<QWidget*>(r);
            },
            {},
            [=](QWidget* w, const Check& check) {
                // Starting the receive gives the first state checked, "requesting".
                static_cast<M_REC*>(w)->StartCom->click();
                check("requesting");
                // One preset answer per slot, in slot order.
                for (int i = 0; i < bankSize; ++i)
                    answer(preset(i));
                check("presets received");
                // i + 1 < bankSize stops one short. With bankSize 200, drum answers 0..198 go in
                // and the last request stays unanswered.
                for (int i = 0; i + 1 < bankSize; ++i)
                    answer(drum(i));
                check("drum beats received");
                // Waiting the watch's full timeout on that last request gives the stall state
                // checked next.
                EveryWindowFixture::theClock->advance(AnswerWatch::TimeoutMs);
                check("the last drum beat unanswered");
            }};
}

// Each converter caption stands over its list: its text starts at the list's
// left edge and ends by the list's right one, so inside the window too.
void converterCaptions(QWidget* w, const Check& check)
{
    auto* c = static_cast<V2V3*>(w);
    // below[i] is the list under caption i: caption 0 over PrGridV2, 1 over PrGridV3, 2 over
    // DrGridV2 and 3 over DrGridV3.
    const V2V3View::List below[4] = {V2V3View::PrGridV2, V2V3View::PrGridV3, V2V3View::DrGridV2,
                                     V2V3View::DrGridV3};
    // Texts gathered once, as the window shows them now. Captions are found among them by their
    // widget.
    const std::vector<TextFit::Shown> shown = TextFit::TextCollector(w).texts();
    for (size_t i = 0; i < 4; ++i) {
        const QLabel* caption = c->StaticText[i];
        const auto s = std::find_if(shown.begin(), shown.end(), [&](const auto& t) { return t.widget == caption; });
        ASSERT_NE(s, shown.end()) << "caption " << i + 1 << " not shown";
        SCOPED_TRACE(s->text.toStdString());
        // The rectangle the text takes inside its room, worked out from the font's metrics and the
        // alignment.
        const QRect text = TextFit::placeOf(QFontMetrics(s->font), s->text, s->room, s->align);
        const QTreeWidget* l = c->list(below[i]);
        // The list's rectangle in window coordinates, the same frame as the caption's place, so
        // the edges compare directly.
        const QRect list(l->mapTo(w, QPoint(0, 0)), l->size());
        EXPECT_EQ(text.left(), list.left()) << "lined up with its list";
        EXPECT_LE(text.right(), list.right()) << "no further right than its list";
        // Containment in the window rect also catches a caption that lines up but still runs past
        // the window's edge.
        EXPECT_TRUE(w->rect().contains(text)) << "inside the window";
    }
    // Then the usual fit check on the same state.
    check(QStringLiteral("captions over their lists"));
}

// One reason shared by the main window and the amp templates, which allow a cut on the same
// control.
const char* const AmpModel =
    "an amp model's name, up to 255 pixels in this font, in the amp panel's 260-pixel box beside its arrow";
// Shared by the two table columns that may be cut.
const char* const ControllerColumns =
    "the five columns must share the 389 pixels beside the scroll bar of the 406-pixel window";
// Shared by both write windows. The name may be cut only with "..." and a tool tip.
const Allowed WriteName{"ElidingLabel CurPNo", Fault::Cut,
                        "the slot's number and name, as far as \"Friendly name:\"", true};
// This entry and the next are allowed in each of the six update cases.
const Allowed ParkedWarning{"QLabel WarningText", Fault::Outside,
                            "the warning for another kind of file, parked outside the window by its layout"};
const Allowed ParkedPacketSize{"QLabel StatP", Fault::Outside,
                               "the packet size, parked outside the window by its layout"};

// The cases in the order given. The instantiation below reads this list once.
std::vector<Case> cases()
{
    return {
        {"MainWindow", [] { return shown(LMain::instance()); },
         {{"QPushButton StSButOK", Fault::Outside, "the About panel's OK, parked outside the window until it is shown"},
          {"CapLabel ParVVV(11)", Fault::Cut, AmpModel, true}},
         allWalks},
        {"MidiSetup", midiSetup,
         {{"QCheckBox RealCheck", Fault::Outside, "laid out right of the window's edge: the user does not see it"},
          {"QCheckBox CheckMS", Fault::Outside, "laid out right of the window's edge: the user does not see it"},
          {"QTreeWidget", Fault::Cut, "a port's name, as long as the system makes it, in a list of fixed width",
           true}},
         [](QWidget* w, const Check& check) {
             // Shown again before the ports are listed, so the listing is checked in a shown
             // window.
             shown(w);
             static_cast<MIDI_IO*>(w)->DisplayDevices();
             check("ports listed");
             // A fixed reply, fed in as the unit's answer to the device inquiry.
             MIDISYS::DeviceInq(QByteArray::fromHex("F07E000602000137030000333939F7"));
             check("the unit answered");
         }},
        {"SysexMonitor", [] { return shown(Debug::instance()); }, {}},
        {"PreferencesEditor", [] { return shown(PrefWin::instance()); }, {}},
        {"PreferencesLibrary",
         [] {
             // The second tab, index 1, is chosen before the window is shown.
             PrefWin* p = PrefWin::instance();
             p->TabPanel1->setCurrentIndex(1);
             return shown(p);
         },
         {}},
        {"Rename",
         [] {
             auto* r = new RenameX(LMain::instance());
             // The edit field holds widestDrumName(), so the widest drum name must fit.
             r->EditF->setText(QString::fromLatin1(widestDrumName()));
             return shown(r);
         },
         {}},
        {"Question",
         [] {
             auto* q = new MesQ(LMain::instance());
             q->setQuestion("Would you like to save changes to the library?");
             return shown(q);
         },
         {}},
        {"PresetBank", [] { return shown(PstBn::instance()); },
         {{"QTreeWidget PrGrid column 1", Fault::Cut, "a 24-letter name in the 200-pixel window", true}}},
        {"DrumBeatBank", [] { return shown(DrmBn::instance()); },
         {{"QTreeWidget PrGrid column 1", Fault::Cut, "a 24-letter name in the 200-pixel window", true}}},
        {"WritePreset",
         [] {
             // Set before the window is shown. The case names pair 2 with the preset write and 3
             // with the drum-beat write.
             A____A::WRTYPE = 2;
             return shown(WriteSnd::instance());
         },
         {WriteName}},
        {"WriteDrumBeat",
         [] {
             A____A::WRTYPE = 3;
             return shown(WriteSnd::instance());
         },
         {WriteName}},
        {"TransmitAll", [] { return transmit(7, 0); }, {},
         [](QWidget* w, const Check& check) {
             // Starting the transfer gives the state checked as "first preset".
             static_cast<M_TRN*>(w)->StartCom->click();
             check("first preset");
             // 200 copies of one fixed reply, fed in as the unit's answers, lead to the state
             // checked as "first drum beat".
             for (int i = 0; i < 200; ++i)
                 TARQ_MIDI_Module::MidiExclRec(QByteArray::fromHex("F0000137030111F7"));
             check("first drum beat");
         }},
        {"TransmitUpdate", [] { return transmit(0, 1); }, {},
         [](QWidget* w, const Check& check) {
             // The window closes once the update is sent: its text is looked
             // at while it goes out.
             A____A::SYSEXSTR = osMessage(0x7A, 40);
             // The send backend is replaced, so each message the window sends runs a check while
             // the window is still up.
             Midi_Module::setSendBackend({[&check](bool, const QByteArray&) { check("sending"); }, {}});
             static_cast<M_TRN*>(w)->StartCom->click();
         }},
        receive("ReceiveGen3", 1, 200, [](int i) { return dump(0x02, QByteArray(64, char(i % 100))); },
                [](int i) { return dump(0x03, QByteArray(44, char(i % 100))); }),
        receive("ReceiveGen2", 88, 100, [](int i) { return v2Message(2, v2Preset(i)); },
                [](int i) { return v2Message(3, v2Drum(i)); }),
        {"OsUpdateO", [] { return osUpdate(osMessage(0x7A, 300)); }, {ParkedWarning, ParkedPacketSize}, osUpdateWalk},
        {"OsUpdateOP", [] { return osUpdate(osMessage(0x7A, 300) + osMessage(0x16, 90)); },
         {ParkedWarning, ParkedPacketSize}, osUpdateWalk},
        {"OsUpdateOPD", [] { return osUpdate(osMessage(0x7A, 300) + osMessage(0x16, 90) + osMessage(0x18, 80)); },
         {ParkedWarning, ParkedPacketSize}, osUpdateWalk},
        {"OsUpdateP", [] { return osUpdate(osMessage(0x16, 90)); }, {ParkedWarning, ParkedPacketSize}, osUpdateWalk},
        {"OsUpdateD", [] { return osUpdate(osMessage(0x18, 80)); }, {ParkedWarning, ParkedPacketSize}, osUpdateWalk},
        {"OsUpdateOther", [] { return osUpdate(QByteArray::fromHex("F07E7F0601F7")); },
         {ParkedWarning, ParkedPacketSize}, osUpdateWalk},
        {"DrumBeatEditor", [] { return shown(LSeq::instance()); },
         {{"QTreeWidget PrGrid column 1", Fault::Cut, "a 24-letter name in the list of the fixed-size window", true},
          {"CapLabel ParV_1", Fault::Cut, "a sample name, up to 121 pixels in this font, in its 100-pixel label", true}},
         [](QWidget* w, const Check& check) {
             // Drum and system values only, with no preset walk for this window.
             drumWalk(w, check);
             systemWalk(w, check);
         }},
        {"Transparency",
         [] {
             LSeq* l = LSeq::instance();
             shown(l);
             // Opened over the drum-beat editor at the point 900 pixels right and 20 down from its
             // corner, mapped to screen coordinates.
             TransWin::instance()->ShowMe(l, 0, l->mapToGlobal(QPoint(900, 20)));
             return shown(TransWin::instance());
         },
         {}},
        {"FilterSequencer", [] { return shown(SeqFlt::instance()); }, {}, presetWalk},
        {"EffectTemplates", [] { return templates(0, [] { return static_cast<QWidget*>(TempFX::existing()); }); }, {},
         presetWalk},
        {"StepTemplates", [] { return templates(1, [] { return static_cast<QWidget*>(TemplateS::existing()); }); },
         {}},
        {"AmpTemplates", [] { return templates(2, [] { return static_cast<QWidget*>(TempAmp::existing()); }); },
         {{"CapLabel ParVVV(11)", Fault::Cut, AmpModel, true}}, presetWalk},
        {"DelayTemplates", [] { return templates(3, [] { return static_cast<QWidget*>(TempDly::existing()); }); },
         {}, presetWalk},
        {"DrumTemplates", [] { return templates(9, [] { return static_cast<QWidget*>(TemplateD::existing()); }); },
         {}},
        {"Library",
         [] {
             Lbank* l = Lbank::instance();
             // Shown once before the user bank is loaded into the library and again after, so the
             // check sees the loaded names.
             shown(l);
             Tarq_Lib_Module::Libra_LoadFromUserBank();
             return shown(l);
         },
         {}},
        {"SystemSettings",
         [] {
             // Opened through its menu handler, then fetched from the slot that holds it.
             // dynamic_cast gives null if the slot holds another type.
             Menus_Module::Lmenu_mnuSystem();
             return shown(dynamic_cast<SystemW*>(SystemWSlot::peek()));
         },
         {}, systemWalk},
        {"ExpressionPedals",
         [] {
             Menus_Module::Lmenu_mnuEXPPED();
             return shown(dynamic_cast<ExPed*>(ExPedSlot::peek()));
         },
         {}, allWalks},
        {"MoreModFx",
         [] {
             Menus_Module::Lmenu_mnuLHIDE();
             return shown(dynamic_cast<LHide*>(LHideSlot::peek()));
         },
         {}, presetWalk},
        {"ControllerMap", controllerMap,
         {{"QTableWidget column 1", Fault::Cut, ControllerColumns, true},
          {"QTableWidget column 3", Fault::Cut, ControllerColumns, true}}},
        {"ControllerPicker", [] { return shown(ControlSel::instance()); }, {}},
        {"ParameterPicker", [] { return shown(ParSelect::instance()); }, {}},
        {"DrumKit", drumKit, {}},
        {"Converter", converter,
         {{"QTreeWidget DrGridV", Fault::Cut,
           "a drum-beat name longer than its list, cut at the list's edge as the layout has it", true}},
         converterCaptions},
        {"ConversionTest",
         [] {
             // The last top-level row of the V2 preset list is made current. GONOT being false and
             // exactly one selected row are checked as preconditions before the run.
             auto* c = static_cast<V2V3*>(converter());
             QTreeWidget* v2 = c->list(V2V3View::PrGridV2);
             v2->setCurrentItem(v2->topLevelItem(v2->topLevelItemCount() - 1));
             EXPECT_FALSE(A____A::GONOT);
             EXPECT_EQ(v2->selectedItems().size(), 1);
             // After TestV2V3, the DebugC window is the one checked.
             c->TestV2V3();
             return shown(DebugC::existing());
         },
         {}},
        {"Playlist", playlist, {}},
        {"EffectTypePicker",
         [] {
             // Set before ShowMe. The case names pair 0 with effect types and 11 with amp models.
             A____A::ListTag = 0;
             // Shown from the main window at 100, 100.
             Selector::instance()->ShowMe(LMain::instance(), 100, 100);
             return shown(Selector::instance());
         },
         {}},
        {"AmpModelPicker",
         [] {
             A____A::ListTag = 11;
             Selector::instance()->ShowMe(LMain::instance(), 100, 100);
             return shown(Selector::instance());
         },
         {}},
    };
}

// Each instance is named after Case::name, and the empty prefix adds nothing to it.
INSTANTIATE_TEST_SUITE_P(, EveryWindow, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
