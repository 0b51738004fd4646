// Every window of the program is the kind of window it is laid out as, with
// the title-bar boxes it is laid out with. A document window stands on its
// own: the main window owns it, but the window manager is not told so, and
// it can go behind the main window. A floating window is held above its owner
// and a modal dialog above the window it is opened from; a drop-down box has
// no title bar at all. The Quit key quits from every window the user works in.
#include "EditorFixture.h"

#include "app/ui/PrefWin.h"
#include "app/ui/MesQ.h"
#include "app/ui/RenameX.h"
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
#include "editor/ui/MenuLMain.h"
#include "filterseq/ui/SeqFlt.h"
#include "library/ui/Lbank.h"
#include "mapping/ui/CntSetup.h"
#include "mapping/ui/ControlSel.h"
#include "mapping/ui/DrumMapWin.h"
#include "mapping/ui/ParSelect.h"
#include "midi/ui/Debug.h"
#include "midi/ui/MIDI_IO.h"
#include "params/ui/Selector.h"
#include "playlist/ui/Playlist.h"
#include "system/ui/ExPed.h"
#include "system/ui/LHide.h"
#include "system/ui/SystemW.h"
#include "templates/ui/TempAmp.h"
#include "templates/ui/TempDly.h"
#include "templates/ui/TempFX.h"
#include "templates/ui/TemplateD.h"
#include "templates/ui/TemplateS.h"

#include "support/ToolOwner.h"
#include "support/ActiveWindow.h"

#include <QPointer>
#include <QWindow>

#include <functional>

namespace {

enum class Kind {
    Main,     // the program's own window
    Document, // a window of its own, which the main window owns
    Floating, // stays above its owner
    Modal,    // a dialog above the window it is opened from, blocking the others
    Box,      // no title bar; drops down where it is called
};

constexpr Qt::WindowFlags Close = Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags Min = Qt::WindowMinimizeButtonHint;
constexpr Qt::WindowFlags Max = Qt::WindowMaximizeButtonHint;

struct Row {
    const char* name;
    Kind kind;
    Qt::WindowFlags boxes;
    std::function<QWidget*()> open; // makes the window and shows it as the program does
    std::function<QWidget*()> owner = {}; // a floating window's, when not the main window
};

template <typename W> QWidget* shown(W* w)
{
    w->show();
    return w;
}

class WindowKinds : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        MenuLMain::registerWithMain();
        LMain::discard();
        w = LMain::instance();
        openWindow();
    }
    void TearDown() override
    {
        LSeq::discard();
        for (const char* saver : {"library", "Playlist", "converter backups"})
            App::removeQuitSaver(QString::fromLatin1(saver));
        App::Quitting = false;
        LMain::setMenuBarBuilder({});
        EditorFixture::TearDown();
    }
};

} // namespace

TEST_F(WindowKinds, EveryWindowIsItsKindWithItsBoxes)
{
    A____A::Receive_TYPE = 1;
    const Row rows[] = {
        {"Vexoratarq III SE", Kind::Main, Close | Min, [this] { return w; }},
        {"Drum Beat", Kind::Document, Close | Min, [] { return shown(LSeq::instance()); }},
        {"Filter Sequencer", Kind::Document, Close | Min, [] { return shown(SeqFlt::instance()); }},
        {"Preset Library", Kind::Document, Close | Min, [] { return shown(Lbank::instance()); }},
        {"Drum Kit Arranger", Kind::Document, Close, [] { return shown(DrumMapWin::instance()); }},
        {"Continuous Controllers Mapping ", Kind::Document, Close | Min, [] { return shown(CntSetup::instance()); }},
        {"Controller Select", Kind::Document, Close | Min | Max, [] { return shown(ControlSel::instance()); }},
        {"Parameter Select", Kind::Document, Close | Min | Max, [] { return shown(ParSelect::instance()); }},
        {"Playlist", Kind::Document, Close | Min | Max, [] { return shown(Playlist::instance()); }},
        {"V2 -> V3 Conversion", Kind::Document, Close | Min, [] { return shown(V2V3::create()); }},
        {"Preset Conversion ", Kind::Document, Close | Min, [] { return DebugC::instance(); }},
        {"SYSTEM SETTINGS", Kind::Document, Close | Min, [this] { return shown(new SystemW(w)); }},
        {"Midi Setup", Kind::Document, Close | Min, [] { return shown(MIDI_IO::instance()); }},
        {"Debug", Kind::Document, Close | Min, [] { return Debug::instance(); }},
        {"Preferences", Kind::Document, Close, [] { return shown(PrefWin::instance()); }},
        {"Write", Kind::Document, Close | Min | Max, [] { return shown(WriteSnd::instance()); }},
        {"Preset Bank", Kind::Floating, Close | Min, [] { return shown(PstBn::instance()); }},
        {"Drum Beat Bank", Kind::Floating, Close | Min, [] { return shown(DrmBn::instance()); }},
        {"Amp Templates", Kind::Floating, Close | Min, [] { return shown(TempAmp::instance()); }},
        {"Delay Templates", Kind::Floating, Close | Min, [] { return shown(TempDly::instance()); }},
        {"Effect Templates", Kind::Floating, Close | Min, [] { return shown(TempFX::instance()); }},
        {"Step Templates and Functions", Kind::Floating, Close | Min, [] { return shown(TemplateD::instance()); }},
        {"Drum Beat Templates", Kind::Floating, Close | Min,
         [] {
             // opened from the drum beat window, which owns it
             LSeq::instance()->show();
             return shown(TemplateS::instance());
         },
         [] { return static_cast<QWidget*>(LSeq::instance()); }},
        {"MIDI EXPRESSION PEDALS", Kind::Floating, Close, [this] { return shown(new ExPed(w)); }},
        {"More Mod FX Parameters", Kind::Floating, Close | Min, [this] { return shown(new LHide(w)); }},
        {"Transmit", Kind::Modal, Close, [this] {
             auto* d = new M_TRN(w);
             d->ShowModal();
             return d;
         }},
        {"Receive", Kind::Modal, Close | Min, [this] {
             auto* d = new M_REC(w);
             d->ShowModal();
             return d;
         }},
        {"Vexoratarq III OS Update", Kind::Modal, Close | Min, [this] {
             A____A::SYSEXSTR = bytes("F00001370301") + char(0x7A) + QByteArray(20, '\x01') + char(0xF7);
             A____A::Update_ON = 1;
             auto* d = new M_UP(w);
             d->ShowModal();
             return d;
         }},
        {"Rename", Kind::Modal, Close, [this] { return shown(new RenameX(w)); }},
        {"Vexoratarq SE", Kind::Modal, Close, [this] { return shown(new MesQ(w)); }},
        {"list picker", Kind::Box, {}, [] {
             A____A::ListTag = 0;
             Selector* s = Selector::instance();
             s->ShowMe(nullptr, 10, 10);
             return s;
         }},
        {"transparency control", Kind::Box, {}, [this] {
             TransWin* t = TransWin::instance();
             t->ShowMe(w, 0, QPoint(10, 10));
             return t;
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QPointer<QWidget> win = r.open();
        ASSERT_TRUE(win);
        QApplication::processEvents();
        ASSERT_TRUE(win->isVisible());
        ASSERT_TRUE(win->windowHandle());
        const Qt::WindowFlags f = win->windowFlags();
        const QWindow* above = win->windowHandle()->transientParent();
        switch (r.kind) {
        case Kind::Main:
        case Kind::Document:
            EXPECT_EQ(win->windowType(), Qt::Window);
            EXPECT_EQ(above, nullptr) << "not held above the main window";
            break;
        case Kind::Floating:
            EXPECT_EQ(win->windowType(), Qt::Tool);
            EXPECT_EQ(above, (r.owner ? r.owner() : w)->windowHandle());
            break;
        case Kind::Modal:
            EXPECT_EQ(win->windowType(), Qt::Dialog);
            EXPECT_EQ(above, w->windowHandle());
            break;
        case Kind::Box:
            // A pop-up never gets a title bar; any other box is frameless.
            if (win->windowType() != Qt::Popup) {
                EXPECT_TRUE(f & Qt::FramelessWindowHint);
            }
            break;
        }
        if (r.kind != Kind::Box) {
            EXPECT_EQ(win->windowTitle(), QString::fromLatin1(r.name));
            EXPECT_EQ(bool(f & Close), bool(r.boxes & Close)) << "close box";
            EXPECT_EQ(bool(f & Min), bool(r.boxes & Min)) << "minimise box";
            EXPECT_EQ(bool(f & Max), bool(r.boxes & Max)) << "maximise box";
            EXPECT_FALSE(f & Qt::WindowContextHelpButtonHint) << "no help box";
        }

        // Ctrl+Q quits from every window but a dialog that waits for an answer.
        if (r.kind != Kind::Modal && r.kind != Kind::Box) {
            ASSERT_TRUE(ActiveWindow::make(win));
            App::Quitting = false;
            ToolOwner::press(Qt::CTRL | Qt::Key_Q);
            EXPECT_TRUE(App::Quitting) << "Quit key";
            App::Quitting = false;
        }
        if (win != w) {
            win->hide();
            delete win;
        }
        QApplication::processEvents();
    }
}

// A transfer dialog stands above the window it was opened from; owned by the
// main window it would bring the main window up over the drum beat window.
TEST_F(WindowKinds, ATransferStandsAboveTheWindowItIsOpenedFrom)
{
    M_REC::registerView();
    M_TRN::registerView();
    LSeq* drum = LSeq::instance();
    drum->show();
    const auto receive = [] {
        A____A::Receive_TYPE = 4;
        M_RECSlot::get()->ShowModal();
    };
    const auto transmit = [] {
        A____A::Receive_TYPE = 4;
        M_TRNSlot::get()->ShowModal();
    };
    const struct {
        const char* name;
        QWidget* from;
        std::function<void()> open;
    } cases[] = {
        {"receive from the drum beat window", drum, receive},
        {"transmit from the drum beat window", drum, transmit},
        {"transmit from the main window", w, transmit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ActiveWindow::make(c.from));
        c.open();
        QApplication::processEvents();
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowType(), Qt::Dialog);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), c.from->windowHandle());
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dialog) << "closing discards it";
    }
    M_RECSlot::setFactory({});
    M_TRNSlot::setFactory({});
    A____A::Receive_ON = false;
}
