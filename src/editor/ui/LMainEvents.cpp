// The main window's events and the handlers of its controls.
#include "editor/ui/LMain.h"

#include "app/Port_Module.h"
#include "app/ui/IntroCon.h"
#include "app/ui/PrefWin.h"
#include "bank/L_File_load.h"
#include "editor/LMainActions.h"
#include "editor/LMainRules.h"
#include "editor/L_Menu_ModuleState.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMainPictures.h"
#include "editor/ui/PicCanvas.h"
#include "midi/Midi_Module.h"
#include "params/ui/Selector.h"
#include "protocol/A____A.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>

namespace {

// Files of the single-preset type are offered for dropping.
bool isPresetFile(const QString& path)
{
    // Compares only the suffix after the last dot, ignoring case, so "kit.SYX" passes and
    // "kit.syx.bak" does not.
    return QFileInfo(path).suffix().compare(QStringLiteral("syx"), Qt::CaseInsensitive) == 0;
}

// Keeps only URLs that name local files, in drop order; a null mime object or one without URLs
// gives an empty list.
QList<QString> localPaths(const QMimeData* mime)
{
    QList<QString> paths;
    if (mime && mime->hasUrls())
        for (const QUrl& u : mime->urls())
            if (u.isLocalFile())
                paths << u.toLocalFile();
    return paths;
}

} // namespace

// Calls the base handler first, then uses m_opened so Event_Open runs on the first show only, not
// again when the window is hidden and shown later.
void LMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

// Runs once per window from showEvent. It ticks the KeysComputerKeysOn menu item, hands both ini
// objects to LMainActions::Open, applies an opacity only when LMainRules::opacityFor yields one
// for A____A::TransPar[5], turns on file drops and starts TimerIntr.
void LMain::Event_Open()
{
    // QMainWindow::menuBar() creates an empty bar when none exists, so menuWidget() is tested
    // first; a window without a bar simply skips the tick.
    if (QMenuBar* bar = menuWidget() ? menuBar() : nullptr)
        if (auto* item = bar->findChild<QAction*>(QStringLiteral("KeysComputerKeysOn")))
            item->setChecked(true);
    LMainActions::Open(IniDrm(), IniMain());
    if (const auto opacity = LMainRules::opacityFor(A____A::TransPar[5]))
        setWindowOpacity(*opacity);
    setAcceptDrops(true);
    TimerIntr->start(200, false);
}

// Only the first dropped path is checked. If the proposed action is not accepted here, Qt delivers
// no drop event for this drag, so dropEvent sees only drags whose first file passed isPresetFile.
void LMain::dragEnterEvent(QDragEnterEvent* e)
{
    const QList<QString> paths = localPaths(e->mimeData());
    if (!paths.isEmpty() && isPresetFile(paths.first()))
        e->acceptProposedAction();
}

void LMain::dropEvent(QDropEvent* e)
{
    // The path list is read again from the drop's own mime data rather than kept from
    // dragEnterEvent.
    Event_DropObject(localPaths(e->mimeData()));
    e->acceptProposedAction();
}

void LMain::Event_DropObject(const QList<QString>& paths)
{
    // Only the first file of a drop is looked at.
    if (paths.isEmpty())
        return;
    // A relative path is made absolute before it is shown in the "Sts" label and passed to the
    // loader.
    const QString path = QFileInfo(paths.first()).absoluteFilePath();
    label("Sts")->setText(path);
    L_File_load::Load_Vexora_SinglePreset(path);
}

void LMain::keyPressEvent(QKeyEvent* e)
{
    // Only keys that produce text reach Event_KeyDown; arrows and lone modifiers do not. The base
    // handler still runs, and Event_KeyDown's result is not used.
    if (!e->text().isEmpty())
        Event_KeyDown(e->text());
    QMainWindow::keyPressEvent(e);
}

// Passes the key text as Latin-1 bytes to the Komputer hook when one is set; Qt turns characters
// outside Latin-1 into '?'. It returns false in every case.
bool LMain::Event_KeyDown(const QString& key)
{
    if (hooks().Komputer)
        hooks().Komputer(key.toLatin1());
    return false;
}

void LMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    Event_Resized();
}

// A resize while the intro panel is visible hides the panel rather than re-laying it out.
void LMain::Event_Resized()
{
    if (IntroPanel && IntroPanel->isVisible())
        IntroPanel->HideMe();
}

// Gives the screen point at the bottom-left corner of w. This assumes w's position is in m_body's
// coordinates. For example, w at (10, 20) with height 15 gives m_body point (10, 35), which is
// then mapped to the screen.
QPoint LMain::belowOnScreen(const QWidget* w) const
{
    return m_body->mapToGlobal(QPoint(w->x(), w->y() + w->height()));
}

// Connects each label and picture control to its handler. Indices are captured by value, so each
// lambda keeps its own control number. ParVVV is wired only for 0 and 11, and MFXLab only for 9
// and 29.
void LMain::WireHandlers()
{
    label("CurPName")->onMouseDown = [this](int x, int y) { CurPName_MouseDown(x, y); };
    label("CurPName")->onMouseWheel = [this](int dx, int dy) { CurPName_MouseWheel(dx, dy); };
    label("CurBName")->onMouseDown = [this](int x, int y) { CurBName_MouseDown(x, y); };
    label("CurBName")->onMouseWheel = [this](int dx, int dy) { CurBName_MouseWheel(dx, dy); };
    for (int i : {0, 11}) {
        label("ParVVV", i)->onMouseDown = [this, i](int x, int y) { ParVVV_MouseDown(i, x, y); };
        label("ParVVV", i)->onMouseWheel = [this, i](int dx, int dy) { ParVVV_MouseWheel(i, dx, dy); };
    }
    label("VarLab")->onMouseDown = [this](int x, int y) { VarLab_MouseDown(x, y); };
    label("VarLab")->onMouseWheel = [this](int dx, int dy) { VarLab_MouseWheel(dx, dy); };
    for (int i : {9, 29})
        label("MFXLab", i)->onMouseDown = [this, i](int x, int y) { MFXLab_MouseDown(i, x, y); };
    label("BoostLab")->onMouseDown = [this](int x, int y) { BoostLab_MouseDown(x, y); };

    const QImage ledDown = LMainPictures::named("IledR2.bmp");
    const QImage bigDown = LMainPictures::named("IRedLg2.bmp");
    // Every picture button shows its pressed picture on mouse-down and claims the press. Claiming
    // is what makes PicCanvas deliver the matching onMouseUp.
    auto press = [this](PicCanvas* c, QImage down) {
        c->onMouseDown = [this, c, down](int, int) { return LedButton_MouseDown(c, down); };
    };
    for (int i = 0; i <= 2; ++i) {
        press(canvas("SourceSw", i), ledDown);
        canvas("SourceSw", i)->onMouseUp = [this, i](int, int) { SourceSw_MouseUp(i); };
    }
    for (int i = 0; i <= 4; ++i) {
        press(canvas("OnOffSw", i), ledDown);
        canvas("OnOffSw", i)->onMouseUp = [this, i](int, int) { OnOffSw_MouseUp(i); };
    }
    press(canvas("ParLedM", 5), LMainPictures::named("IledGx2.bmp"));
    canvas("ParLedM", 5)->onMouseUp = [this](int, int) { ParLedM_MouseUp(5); };
    press(canvas("SeqLed"), bigDown);
    canvas("SeqLed")->onMouseUp = [this](int, int) { SeqLed_MouseUp(); };
    press(canvas("PedLed"), bigDown);
    canvas("PedLed")->onMouseUp = [this](int, int) { PedLed_MouseUp(); };
    press(canvas("CheckPS"), ledDown);
    canvas("CheckPS")->onMouseUp = [this](int, int) { CheckPS_MouseUp(); };
    for (int i = 0; i <= 7; ++i) {
        // ButC buttons show the pressed button picture on press; ButC_MouseUp puts the unpressed
        // one back.
        press(canvas("ButC", i), LMainPictures::button(true));
        canvas("ButC", i)->onMouseUp = [this, i](int, int) { ButC_MouseUp(i); };
    }
}

void LMain::CurPName_MouseDown(int, int)
{
    // Opens the PstBn hook's chooser just below the label; the click's own coordinates are not
    // used.
    if (hooks().PstBn) {
        const QPoint p = belowOnScreen(label("CurPName"));
        hooks().PstBn(p.x(), p.y());
    }
}

void LMain::CurBName_MouseDown(int, int)
{
    if (hooks().DrmBn) {
        const QPoint p = belowOnScreen(label("CurBName"));
        hooks().DrmBn(p.x(), p.y());
    }
}

void LMain::CurPName_MouseWheel(int, int deltaY)
{
    LMainActions::CurPNameWheel(deltaY);
}

void LMain::CurBName_MouseWheel(int, int deltaY)
{
    LMainActions::CurBNameWheel(deltaY);
}

bool LMain::LedButton_MouseDown(PicCanvas* c, const QImage& pressed)
{
    c->setBackdrop(pressed);
    return true;
}

void LMain::SourceSw_MouseUp(int index)
{
    LMainActions::SourceSw(index);
}

void LMain::OnOffSw_MouseUp(int index)
{
    LMainActions::OnOffSw(index);
}

void LMain::ParLedM_MouseUp(int)
{
    LMainActions::ParLedM5();
}

// Toggles the sequencer: it asks for 1 when L_Menu_Module::ParLedSeqOn is 0, and for 0 otherwise.
void LMain::SeqLed_MouseUp()
{
    Midi_Module::Seq_Start_Stop(L_Menu_Module::ParLedSeqOn == 0 ? 1 : 0);
}

void LMain::PedLed_MouseUp()
{
    Midi_Module::Effect_ONOFF();
}

void LMain::CheckPS_MouseUp()
{
    ParameterSensing(!ParSenON);
}

// Restores the unpressed picture before anything else, so the button comes back up even when
// LMainActions::unitButton handles the press and returns early. Of the remaining buttons, only
// indices 0, 1, 2, 3 and 5 call a hook, and each only when that hook is set; 4, 6 and 7 do nothing
// here.
void LMain::ButC_MouseUp(int index)
{
    if (auto* c = canvas("ButC", index))
        c->setBackdrop(LMainPictures::button(false));
    if (LMainActions::unitButton(index))
        return;
    const Hooks& h = hooks();
    switch (index) {
    case 0:
        if (h.LSeq)
            h.LSeq();
        break;
    case 1:
        if (h.SeqFlt)
            h.SeqFlt();
        break;
    case 2:
        if (h.LHide)
            h.LHide();
        break;
    case 3:
        if (h.ExPed)
            h.ExPed();
        break;
    case 5:
        if (h.SystemW)
            h.SystemW();
        break;
    default:
        break;
    }
}

// Keeps ParSenON, Timer1 and the CheckPS LED in step: Timer1 starts with (1000, true) when turned
// on and stops when turned off.
void LMain::ParameterSensing(bool on)
{
    ParSenON = on;
    if (on)
        Timer1->start(1000, true);
    else
        Timer1->stop();
    canvas("CheckPS")->setBackdrop(LMainPictures::redLed(on));
}

void LMain::Increment(int par, int delta, int min, int max)
{
    LMainActions::Increment(par, delta, min, max);
}

// A click is routed by its x against the label width. One case opens the shared Selector list
// below the label, with A____A::ListTag recording which label asked. The other case pops a menu
// tagged 1000 for label 0 or 1001 for label 11, so Pop_CPmenu applies the pick to the right
// parameter.
void LMain::ParVVV_MouseDown(int index, int x, int)
{
    CapLabel* l = label("ParVVV", index);
    if (!l || (index != 0 && index != 11))
        return;
    if (LMainRules::clickOpensList(x, l->width())) {
        A____A::ListTag = index;
        const QPoint p = belowOnScreen(l);
        Selector::instance()->ShowMe(this, p.x(), p.y());
        return;
    }
    CMMenuTag = index == 0 ? 1000 : 1001;
    Pop_CPmenu(index == 0 ? LMainRules::effectTypeItems() : LMainRules::ampModelItems());
}

void LMain::ParVVV_MouseWheel(int index, int, int deltaY)
{
    LMainActions::ParVVVWheel(index, deltaY);
}

void LMain::VarLab_MouseDown(int, int)
{
    // Tag 100 marks a variation pick; the offered items depend on A____A::GPVal[0].
    CMMenuTag = 100;
    Pop_CPmenu(LMainRules::variationItems(A____A::GPVal[0]));
}

void LMain::VarLab_MouseWheel(int, int deltaY)
{
    LMainActions::VarLabWheel(deltaY);
}

void LMain::MFXLab_MouseDown(int index, int, int)
{
    // The tag is the label's own index, 9 or 29; any other index pops an empty menu.
    CMMenuTag = index;
    if (index == 9)
        Pop_CPmenu(LMainRules::effectOrderItems());
    else if (index == 29)
        Pop_CPmenu(LMainRules::footSwitchItems());
    else
        Pop_CPmenu({});
}

void LMain::BoostLab_MouseDown(int, int)
{
    CMMenuTag = 18;
    Pop_CPmenu(LMainRules::boostItems());
}

// Callers must set CMMenuTag first, because the pick is applied under whatever tag is current. A
// negative answer from PopClickMenu means nothing was chosen. Otherwise the chosen row's text
// becomes a number through pickedNumber.
void LMain::Pop_CPmenu(const QList<QByteArray>& items)
{
    const int a = Port_Module::PopClickMenu(items, 0, 0);
    if (a < 0)
        return;
    LMainActions::applyPick(CMMenuTag, LMainRules::pickedNumber(items[a]));
}

void LMain::Pop_MenuBank()
{
    // Offers nothing: the pop-up answers at once that nothing was chosen.
    Port_Module::PopClickMenu({}, 0, 0);
}

bool LMain::_AppleAbout_Action()
{
    // The about view is sized to the window body.
    IntroPanel->ShowAbout(m_body->width(), m_body->height());
    return true;
}

bool LMain::_FilePreferences_Action()
{
    // The preferences window is shared. Raising and activating it brings an already open copy in
    // front of the main window instead of leaving it behind.
    PrefWin* w = PrefWin::instance();
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}
